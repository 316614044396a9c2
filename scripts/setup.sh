# Shared by run.sh, test.sh and .ci/run, which source it from the project's root.

# Installs whatever is missing from the named sections of packages.txt.
install_packages() {
  local section package missing=()
  for section in "$@"; do
    for package in $(sed -n "/^\[$section\]/,/^\$/{/^[a-z]/p}" packages.txt); do
      [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
        missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Installing them needs root, and there is no sudo here. Run this as root, or install" >&2
      echo "sudo, or install them yourself: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds a preset, or only the named targets of it, configuring it first if it never was.
build() {
  local preset=$1 folder=build
  shift
  [[ $preset == release ]] || folder=build-$preset
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
