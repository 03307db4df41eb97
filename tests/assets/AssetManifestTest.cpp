// The size table built into the program must match the delivered files
// exactly, or the start-up check would refuse a correct installation.
#include "assets/AssetManifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

std::filesystem::path DataPath(std::string_view literal) {
    std::string rel(literal);
    for (char& c : rel) {
        if (c == '\\') c = '/';
    }
    return std::filesystem::path(CG_DATA_DIR) / rel.substr(rel.front() == '/' ? 1 : 0);
}

std::int64_t ExpectedSize(std::string_view literal) {
    for (const auto& e : cg::kAssetManifest) {
        if (e.file == literal) return e.size;
    }
    return -1;
}

TEST(AssetManifest, EveryEntryMatchesTheDeliveredFile) {
    for (const auto& e : cg::kAssetManifest) {
        const auto path = DataPath(e.file);
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        ASSERT_FALSE(ec) << path << " cannot be measured";
        EXPECT_EQ(static_cast<std::int64_t>(size), e.size) << e.file;
    }
}

TEST(AssetManifest, KnownSizesHold) {
    EXPECT_EQ(ExpectedSize("PICTURE/01.GIF"), 22423);
    EXPECT_EQ(ExpectedSize("PICTURE/00.GIF"), 1212);
    EXPECT_EQ(ExpectedSize("PICTURE/GLAVNA-1.JPG"), 191865);
    EXPECT_EQ(ExpectedSize("PICTURE/GALERIJA-1.JPG"), 170169);
    EXPECT_EQ(ExpectedSize("PICTURE/CTRL-R-1.JPG"), 76643);
    EXPECT_EQ(ExpectedSize("PICTURE/CTRLX.JPG"), 40511);
    EXPECT_EQ(ExpectedSize("PICTURE/PAPIR1.JPG"), 2162);
    EXPECT_EQ(ExpectedSize("PICTURE/ZVUCNIK2.JPG"), 5425);
}

TEST(AssetManifest, OrderAndUniqueness) {
    EXPECT_EQ(cg::kAssetManifest.front().file, "PICTURE/01.GIF");
    EXPECT_EQ(cg::kAssetManifest.back().file, "PICTURE/ZVUCNIK2.JPG");
    std::set<std::string_view> seen;
    for (const auto& e : cg::kAssetManifest) {
        EXPECT_TRUE(e.file.starts_with("PICTURE/")) << e.file;
        EXPECT_TRUE(seen.insert(e.file).second) << "duplicate " << e.file;
    }
    EXPECT_EQ(seen.size(), 147u);
}

TEST(AssetManifest, SizeRangeAsTheSetIsDescribed) {
    std::int64_t smallest = INT64_MAX, largest = 0, smallestJpeg = INT64_MAX;
    int over = 0;
    for (const auto& e : cg::kAssetManifest) {
        smallest = std::min(smallest, e.size);
        largest = std::max(largest, e.size);
        if (e.file.ends_with(".JPG")) smallestJpeg = std::min(smallestJpeg, e.size);
        if (e.size > 32767) ++over;
    }
    EXPECT_EQ(smallest, 1212);
    EXPECT_EQ(largest, 191865);
    EXPECT_EQ(smallestJpeg, 2162);
    EXPECT_EQ(over, 5);
}

}  // namespace
