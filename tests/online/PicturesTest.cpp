/*
 * Checks how pictures travel between the device, its save and the backend. The player's own
 * picture is either a numbered choice or a file, which is decoded, made into a square PNG,
 * uploaded, and then named in the user record. Friends' pictures start from the answered friends
 * list: addresses outside the backend are dropped, the others are downloaded one after the other,
 * decoded, put in the album and kept in a cache folder. Tests of the cache prepare its files and
 * call SetFolder before signing in, so that the folder is in place when the list arrives.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <variant>

#include "NetworkFixture.h"
#include "art/PictureDecoder.h"
#include "art/Portrait.h"
#include "online/FriendPictures.h"
#include "online/PlayerPicture.h"
#include "platform/PictureAlbum.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace lantaro {
namespace {

// Read as binary so that no byte is changed on the way. A file that cannot be opened gives an
// empty text, which the comparisons below then report.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Fixture(const std::string& name) {
    return ReadBytes(std::string(LANTARO_FIXTURES) + "/pictures/" + name);
}

// Lies under the address the fixture connects to, so it passes as one of the backend's own files.
std::string FileUrl(const std::string& name) {
    return std::string(kBackend) + "/files/lantaro/" + name;
}

// Four coloured pixels are enough for a whole picture, and cutting the text short makes a damaged
// one.
std::string SmallPng() {
    return art::EncodePng(PixelImage{2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}});
}

class PicturesTest : public NetworkFixture {
  protected:
    PlayerPicture& own() { return PlayerPicture::Of(*world); }
    FriendPictures& friends() { return FriendPictures::Of(*world); }
    std::size_t Sent() const { return line->sent.size(); }
    const HttpRequest& Request(std::size_t index) const { return line->sent.at(index).request; }
    // The friends list answered with (name, picture address) pairs.
    void ListFriends(const std::vector<std::pair<std::string, std::string>>& list) {
        // An empty address is sent as null, the form of a friend who has no uploaded picture.
        nlohmann::json records = nlohmann::json::array();
        for (const auto& [name, picture] : list) {
            records.push_back(
                {{"objectId", "id" + name},
                 {"name", name},
                 {"pictureSeed", 3},
                 {"picture", picture.empty() ? nlohmann::json() : nlohmann::json(picture)},
                 {"openLevel", 2}});
        }
        // A friends call has to be waiting already. Signing in sends one; for a second list the
        // test has to ask again with GetFriendsOnMap.
        AnswerCall("POST /functions/friends", 200, {{"result", records}});
    }
    // Whether a log line holds `fragment`, and how many do.
    std::size_t Logged(const std::string& fragment) const {
        return static_cast<std::size_t>(std::count_if(
            log->lines().begin(), log->lines().end(),
            [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; }));
    }
    std::size_t IndexOf(const std::string& call) const {
        // Searches from the newest call back. The test comes before the decrement, so index 0 is
        // still visited and the unsigned counter ends the loop without wrapping. Without a match
        // the result is Sent(), which no call has.
        for (std::size_t i = Sent(); i-- > 0;) {
            if (Call(i) == call) {
                return i;
            }
        }
        return Sent();
    }
    // Counts answered and waiting downloads alike. Uploads also go to /files/, but as POST, so the
    // method keeps them out.
    std::size_t Downloads() const {
        std::size_t n = 0;
        for (const auto& sent : line->sent) {
            n += sent.request.method == "GET" &&
                 sent.request.url.find("/files/") != std::string::npos;
        }
        return n;
    }
};

TEST_F(PicturesTest, AChoiceMadeOfflineGoesToTheAccountAtSignInAndAFileGoesAsAPng) {
    ASSERT_TRUE(own().Choose(*world, 5));
    // The refused number leaves the choice of 5 in place, as the sprite below shows.
    EXPECT_FALSE(own().Choose(*world, 32));
    EXPECT_EQ(own().Sprite(*world), "friend_picture_5");
    EXPECT_EQ(Count("PUT /users/u1"), 0u);  // nobody to send it to yet

    SignInAs("u1");
    ASSERT_EQ(Count("PUT /users/u1"), 1u);
    // The delete operation removes the uploaded picture from the user record in the same call, so
    // the number and an old file never stand side by side.
    EXPECT_EQ(line->Body(IndexOf("PUT /users/u1")),
              (nlohmann::json{{"pictureChoice", 5}, {"picture", {{"__op", "Delete"}}}}));
    // The choice stays marked as unsent until the answer comes, not just until the call has left,
    // so a lost call does not pass for a delivered one.
    EXPECT_EQ(own().Report(*world)["unsent"], true);
    AnswerCall("PUT /users/u1", 200, {{"updatedAt", "2026-12-24"}});
    EXPECT_EQ(own().Report(*world)["unsent"], false);

    const std::string photo = Fixture("photo.jpg");
    // An empty optional means the bytes were taken; a refusal returns the fault instead.
    ASSERT_EQ(own().UseBytes(*world, photo), std::nullopt);
    EXPECT_EQ(own().Report(*world)["own"], "uploaded");
    ASSERT_EQ(LastCall(), "POST /files/picture.png");
    const HttpRequest& upload = Request(Sent() - 1);
    EXPECT_NE(std::find(upload.headers.begin(), upload.headers.end(),
                        std::pair<std::string, std::string>{"Content-Type", "image/png"}),
              upload.headers.end());
    // What goes is the re-encoded square, never the file as it came.
    ASSERT_EQ(art::SniffPicture(upload.body), art::PictureFormat::Png);
    // Decoded again from the sent bytes, because the size has to hold for what the backend
    // receives and not just for the picture in memory.
    const auto sent = art::DecodePicture(upload.body);
    ASSERT_TRUE(std::holds_alternative<PixelImage>(sent));
    EXPECT_EQ(std::get<PixelImage>(sent).width, art::kPortraitSide);
    EXPECT_EQ(std::get<PixelImage>(sent).height, art::kPortraitSide);
    // The photo's own bytes must not be in the save either, so whatever the file carried besides
    // its pixels is not stored there in raw form.
    EXPECT_EQ(secure->GetString(PlayerPicture::kSaveKey).find(photo), std::string::npos);

    AnswerCall("POST /files/picture.png", 201, {{"name", "f00d_picture.png"}, {"url", "x"}});
    // Two steps in a fixed order: the user record can point to the file only after the upload's
    // answer has given its name and address.
    ASSERT_EQ(LastCall(), "PUT /users/u1");
    EXPECT_EQ(line->Body(IndexOf("PUT /users/u1"))["picture"],
              (nlohmann::json{{"__type", "File"}, {"name", "f00d_picture.png"}, {"url", "x"}}));
}

TEST_F(PicturesTest, ARefusedFileChangesNothingAndSendsNothing) {
    ASSERT_TRUE(own().Choose(*world, 9));
    // Kept to compare the whole saved entry afterwards, so even a partial write by a refused file
    // would show.
    const std::string saved = secure->GetString(PlayerPicture::kSaveKey);
    SignInAs("u1");
    const std::size_t before = Sent();
    // The first text is no picture at all. The second has a PNG's beginning but stops at 30 bytes,
    // inside the header chunk, which together with the signature takes 8 + 25 = 33.
    for (const std::string& bytes : {std::string("not a picture"), SmallPng().substr(0, 30)}) {
        EXPECT_TRUE(own().UseBytes(*world, bytes).has_value());
    }
    // Holds the fault of the latest attempt, here the cut PNG.
    EXPECT_EQ(own().lastFault(), art::PictureFault::Broken);
    EXPECT_EQ(own().Sprite(*world), "friend_picture_9");
    EXPECT_EQ(secure->GetString(PlayerPicture::kSaveKey), saved);
    EXPECT_EQ(Sent(), before);
    // Just one line, since the text that is no picture is refused for a different reason.
    EXPECT_EQ(Logged("Picture: not taken: the picture is damaged or incomplete"), 1u);
}

TEST_F(PicturesTest, FriendsPicturesComeOneAtATimeOnceEachFromTheBackendAlone) {
    test::TempFolder save;
    friends().SetFolder(save.path());
    SignInAs("u1");
    // Two files of the backend, one on a foreign server with a path of the same shape, and one
    // friend without a picture.
    ListFriends({{"ann", FileUrl("a1_ann.png")},
                 {"bob", FileUrl("b2_bob.png")},
                 {"eve", "http://elsewhere.example/files/lantaro/e3.png"},
                 {"cy", ""}});
    // One download at a time; the address of another server is never asked for.
    ASSERT_EQ(Downloads(), 1u);
    EXPECT_EQ(Request(Sent() - 1).url, FileUrl("a1_ann.png"));
    EXPECT_EQ(Logged("(e3.png): it is not a file of the backend's"), 1u);
    // Until the download is in, the friend is drawn with the generated picture of his seed, 3.
    EXPECT_EQ(friends().Shown(FileUrl("a1_ann.png"), 3), "friend_picture_3");

    // The newest call is the one download under way. Its answer has to be pumped before the
    // picture is decoded and the next download starts.
    line->AnswerBytes(Sent() - 1, 200, SmallPng());
    network().Pump();
    const std::string ann = friends().Shown(FileUrl("a1_ann.png"), 3);
    EXPECT_TRUE(ann.starts_with(PictureAlbum::kPrefix)) << ann;
    EXPECT_TRUE(PictureAlbum::Of(*world).Has(ann));
    // Kept under the last part of the address, the name by which a later start finds it again.
    EXPECT_TRUE(std::filesystem::exists(save.path() / "pictures" / "a1_ann.png"));

    // Then the next; a failure leaves the generated picture and is not asked again.
    ASSERT_EQ(Downloads(), 2u);
    line->AnswerBytes(Sent() - 1, 404, "{}");
    network().Pump();
    EXPECT_EQ(friends().Shown(FileUrl("b2_bob.png"), 3), "friend_picture_3");
    // Asks for the list a second time in the same session: ann's picture is there and bob's has
    // failed, so neither may cost another download.
    network().friendsManager().GetFriendsOnMap();
    ListFriends({{"ann", FileUrl("a1_ann.png")}, {"bob", FileUrl("b2_bob.png")}});
    EXPECT_EQ(Downloads(), 2u);
    // Counted after the second list, so the failure is not logged again either.
    EXPECT_EQ(Logged("b2_bob.png"), 1u);
}

TEST_F(PicturesTest, ADownloadThatIsNotAPictureIsRefusedAndTheCacheKeepsTheNewestFiles) {
    test::TempFolder save;
    const std::filesystem::path cache = save.path() / FriendPictures::kCacheFolder;
    std::filesystem::create_directories(cache);
    // Fills the cache to its limit, so that a single new file forces one out. old0 is one hour
    // old, old1 two, and the highest number is the oldest.
    for (std::size_t i = 0; i < FriendPictures::kCacheFiles; ++i) {
        std::ofstream(cache / ("old" + std::to_string(i) + ".png")) << "x";
        // The times are set by hand because files written in one loop would be too close in age to
        // tell the oldest.
        std::filesystem::last_write_time(
            cache / ("old" + std::to_string(i) + ".png"),
            std::filesystem::file_time_type::clock::now() - std::chrono::hours(1 + i));
    }
    friends().SetFolder(save.path());
    SignInAs("u1");
    ListFriends({{"ann", FileUrl("a1_ann.png")}, {"bob", FileUrl("b2_bob.png")}});
    // The status is 200, so only the bytes themselves can show that this is no picture.
    line->AnswerBytes(Sent() - 1, 200, "<html>a page, not a picture</html>");
    network().Pump();
    // SpriteOf gives an empty name when no picture is loaded, where Shown would fall back to the
    // generated one.
    EXPECT_EQ(friends().SpriteOf(FileUrl("a1_ann.png")), "");
    EXPECT_EQ(Logged("(a1_ann.png): the file is not a PNG or JPEG picture"), 1u);
    EXPECT_FALSE(std::filesystem::exists(cache / "a1_ann.png"));

    // The refused file does not stop the queue: the newest call is now bob's download.
    line->AnswerBytes(Sent() - 1, 200, SmallPng());
    network().Pump();
    EXPECT_TRUE(std::filesystem::exists(cache / "b2_bob.png"));
    const auto files = std::distance(std::filesystem::directory_iterator(cache),
                                     std::filesystem::directory_iterator());
    // One file came and one went, so the count is at the limit again; the refused download took no
    // place.
    EXPECT_EQ(files, static_cast<long>(FriendPictures::kCacheFiles));
    // The oldest went.
    EXPECT_FALSE(std::filesystem::exists(
        cache / ("old" + std::to_string(FriendPictures::kCacheFiles - 1) + ".png")));
    EXPECT_TRUE(std::filesystem::exists(cache / "old0.png"));
}

// A cached picture cut short (a crash or a full disk while it was written) or spoilt is
// removed with a log line and fetched again, so the friend's picture comes back whole.
TEST_F(PicturesTest, ADamagedCachedPictureIsSaidRemovedAndFetchedAgain) {
    test::TempFolder save;
    const std::filesystem::path cache = save.path() / FriendPictures::kCacheFolder;
    std::filesystem::create_directories(cache);
    const std::string photo = Fixture("photo.jpg");
    // Each case is a way for a cached file to be bad, with the start of the reason that has to be
    // logged for it. The 40 bytes of cut.png reach just past the 33 of signature and header, and
    // huge.png is one byte over the largest size accepted.
    const struct {
        const char* name;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"cut.png", SmallPng().substr(0, 40), "the picture is damaged"},
        {"cut.jpg", photo.substr(0, photo.size() / 2), "the picture is damaged"},
        {"empty.png", "", "the file is empty"},
        {"other.png", "<html>a page</html>", "the file is not a PNG or JPEG"},
        {"huge.png", std::string(art::kMaxPictureBytes + 1, 'x'), "it cannot be read or is larger"},
    };
    std::vector<std::pair<std::string, std::string>> list;
    for (const auto& c : cases) {
        std::ofstream(cache / c.name, std::ios::binary) << c.bytes;
        list.emplace_back(c.name, FileUrl(c.name));
    }
    friends().SetFolder(save.path());
    SignInAs("u1");
    ListFriends(list);
    for (const auto& c : cases) {
        // The log line names the file and the reason, so five different faults give five lines
        // that can be told apart.
        EXPECT_EQ(Logged(std::string("the cached picture ") + c.name + " is damaged (" + c.why), 1u)
            << c.name;
        // Downloads follow the order of the list, so answering the newest call in each round walks
        // through the cases in step.
        ASSERT_EQ(Request(Sent() - 1).url, FileUrl(c.name));
        line->AnswerBytes(Sent() - 1, 200, SmallPng());
        network().Pump();
        EXPECT_NE(friends().SpriteOf(FileUrl(c.name)), "") << c.name;
        // Compared byte for byte: the fresh file has to replace the damaged one completely, with
        // nothing of a longer old file left behind it.
        EXPECT_EQ(ReadBytes(cache / c.name), SmallPng()) << c.name;
    }
    // One download for each bad file and no more, so a repaired picture is not fetched twice.
    EXPECT_EQ(Downloads(), std::size(cases));
}

TEST_F(PicturesTest, APictureTheFullDiskCannotKeepIsShownAndSaidSo) {
    test::TempFolder save;
    friends().SetFolder(save.path());
    SignInAs("u1");
    ListFriends({{"ann", FileUrl("a1_ann.png")}});
    {
        // With a limit of 0 bytes no file can grow while the answer is handled, which acts like a
        // full disk. The block lifts the limit before the checks.
        test::FileSizeLimit full(0);
        line->AnswerBytes(Sent() - 1, 200, SmallPng());
        network().Pump();
    }
    EXPECT_NE(friends().SpriteOf(FileUrl("a1_ann.png")), "");
    EXPECT_EQ(Logged("the picture a1_ann.png is shown but not kept"), 1u);
    const std::filesystem::path cache = save.path() / FriendPictures::kCacheFolder;
    // The failed write must not leave an empty file, which the next start would find as a damaged
    // picture. The braces stand for the end iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache), {}), 0);
}

// The last part of the address becomes a file name in the cache folder, so it must not lead out of
// it. Two dots name the parent folder, %2F is an encoded slash, an empty part names nothing, and a
// leading dot would make a hidden file.
TEST(FriendPictureCache, NamesAFileOnlyByAPlainLastPart) {
    struct Case {
        const char* url;
        std::optional<std::string> name;
    };
    for (const Case& c : {Case{"http://h/parse/files/lantaro/ab12_face.png", "ab12_face.png"},
                          Case{"http://h/parse/files/lantaro/..", std::nullopt},
                          Case{"http://h/parse/files/lantaro/a%2Fb.png", std::nullopt},
                          Case{"http://h/parse/files/lantaro/", std::nullopt},
                          Case{"http://h/parse/files/lantaro/.hidden", std::nullopt}}) {
        EXPECT_EQ(FriendPictures::CacheName(c.url), c.name) << c.url;
    }
}

}  // namespace
}  // namespace lantaro
