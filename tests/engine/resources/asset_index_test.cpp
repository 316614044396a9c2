/*
 * Mounts folders through an index file instead of listing them, and checks which assets can then
 * be loaded and which faults are noted. Folder writes the files and the index separately, so that
 * the two can disagree. Each file holds its own path as a JSON string, so the text that comes back
 * tells which file was read.
 */
#include "support/engine_test.h"
#include "engine/resources/asset_files.h"
#include "engine/resources/resources.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class AssetIndexTest : public EngineTest {
 protected:
  /// A folder with these files, and an index that names `indexed`.
  std::string Folder(const std::vector<std::string>& files,
                     const std::vector<std::string>& indexed) {
    // Qualified because this class's Folder hides the fixture's own, which gives the test's
    // directory.
    const fs::path folder = fs::path{EngineTest::Folder()} / "packaged";
    for (const std::string& file : files) {
      fs::create_directories((folder / file).parent_path());
      std::ofstream{folder / file} << '"' << file << '"';
    }
    // Closed when the function returns, so the index is fully written before the caller mounts the
    // folder.
    std::ofstream index{folder / AssetFiles::kIndexName};
    for (const std::string& file : indexed) index << file << '\n';
    return folder;
  }

  static std::string TextOf(std::string_view path) {
    const Ref<TextAsset> text = Resources::Load<TextAsset>(path);
    // Empty stands for an asset that was not found.
    return text ? text->text : "";
  }
};

TEST_F(AssetIndexTest, FindsOnlyWhatTheIndexNames) {
  Resources::Mount(
      Folder({"Packaged/Listed.json", "Packaged/unlisted.json"}, {"Packaged/Listed.json"}),
      AssetListing::kIndex);
  // Asked for in lower case: the path is matched without regard to case, while the file keeps its
  // real name.
  EXPECT_EQ(TextOf("packaged/listed"), R"("Packaged/Listed.json")");
  // The file is on the disk, but the index does not name it, so it counts as absent.
  EXPECT_EQ(TextOf("Packaged/unlisted"), "");
  EXPECT_THAT(TakeFaults(), ElementsAre("there is no file Packaged/unlisted.json"));
}

TEST_F(AssetIndexTest, NamesAnIndexedFileThatIsMissing) {
  Resources::Mount(Folder({"Packaged/here.json"}, {"Packaged/here.json", "Packaged/gone.json"}),
                   AssetListing::kIndex);
  // The fault comes from mounting, before anything is loaded, and the file that does exist still
  // loads afterwards.
  const std::vector<std::string> faults = TakeFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_THAT(faults[0], HasSubstr("Packaged/gone.json: named in "));
  EXPECT_EQ(TextOf("Packaged/here"), R"("Packaged/here.json")");
}

TEST_F(AssetIndexTest, AFolderWithoutAnIndexIsAFault) {
  const fs::path folder = fs::path{EngineTest::Folder()} / "empty";
  fs::create_directories(folder);
  Resources::Mount(folder, AssetListing::kIndex);
  const std::vector<std::string> faults = TakeFaults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_THAT(faults[0], HasSubstr("index.txt: cannot read the assets' index"));
}

}  // namespace
