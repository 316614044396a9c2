# Writes FOLDER/index.txt: every file of the asset tree, one a line, by its path inside it. The game
# finds its files through it where a folder cannot be listed. Only a change touches the file.
file(GLOB_RECURSE files LIST_DIRECTORIES false FOLLOW_SYMLINKS RELATIVE ${FOLDER} ${FOLDER}/*)
# The sound script makes the sounds and is not installed.
list(FILTER files EXCLUDE REGEX "^index\\.txt$|\\.sh$")
list(SORT files)
list(JOIN files "\n" text)
set(index ${FOLDER}/index.txt)
set(old "")
if(EXISTS ${index})
  file(READ ${index} old)
endif()
if(NOT old STREQUAL "${text}\n")
  file(WRITE ${index} "${text}\n")
endif()
