// The save file on disk: values come back as they were saved, damage is found entry by entry,
// a file that is no database is set aside.
#include "platform/store/StoreFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <limits>

#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteStatement.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace lantaro::test {
namespace {

// The salt is fixed, so the pass phrase alone decides whether two sealers agree. With the default,
// each Open in a test can read what an earlier one wrote.
std::shared_ptr<const ValueSealer> Sealer(std::string_view passPhrase = "river of stars") {
    return ValueSealer::Derive(passPhrase, "test salt");
}

class StoreFileTest : public ::testing::Test {
  protected:
    StoreFile Open(std::shared_ptr<const ValueSealer> sealer = Sealer(),
                   const StoreFileOptions& options = {}) {
        std::string error;
        auto stores = OpenStoreFile(file_, std::move(sealer), options, log_, error);
        // An ASSERT cannot be used in a function that returns a value, so a failed open is
        // recorded here and a default StoreFile handed back.
        EXPECT_TRUE(stores) << error;
        return stores ? std::move(*stores) : StoreFile{};
    }

    // Runs SQL on the file behind the stores' back, as a hand with a hex editor would.
    void Tamper(const std::string& sql) {
        std::string error;
        auto db = SqliteDatabase::Open(file_, false, error);
        // A failed ASSERT leaves only this helper; the calling test carries on with the file as it
        // was.
        ASSERT_TRUE(db) << error;
        ASSERT_TRUE(db->Exec(sql)) << db->errorText();
    }

    // Must stay above `file_`, whose initializer uses the folder's path: members are set up in the
    // order they are declared.
    TempFolder folder_;
    std::filesystem::path file_ = folder_.path() / "save.db";
    Log log_;
};

TEST_F(StoreFileTest, SavedValuesComeBackInTheNextRunWithTheirKind) {
    // Holds separators, a line break, bytes beyond ASCII and a NUL. The NUL is appended as a
    // character because a literal would be cut at it, and "tail" shows whether anything behind it
    // survives.
    const std::string odd = std::string("#=%\n\xe4\xbd\xa0\xe5\xa5\xbd ") + '\0' + "tail";
    {
        StoreFile stores = Open();
        stores.secure->SetInt("Gems", 250);
        stores.secure->SetInt("Low", std::numeric_limits<std::int64_t>::min());
        stores.secure->SetInt("High", std::numeric_limits<std::int64_t>::max());
        stores.secure->SetString("GameData", odd);
        stores.secure->SetString("Empty", "");
        stores.secure->SetString("Gone", "soon");
        stores.plain->SetInt("Music", 0);
        stores.plain->SetString("Name", "plain text");
        ASSERT_TRUE(stores.secure->Save());
        ASSERT_TRUE(stores.plain->Save());
        // "Gone" is already in the file, so the next Save has to remove a stored row, not just
        // forget a pending one.
        stores.secure->DeleteKey("Gone");
        // Despite its name this key is written by the Save below, and is expected among the
        // entries after reopening.
        stores.secure->SetInt("Unsaved", 1);
        ASSERT_TRUE(stores.secure->Save());
        stores.secure->SetInt("Lost", 1);  // never saved
    }
    StoreFile stores = Open();
    // The complete contents are compared, so an extra key fails as surely as a missing one.
    // "Empty" must be there: an empty string is a value, not an absence.
    const SqlitePreferencesStore::Entries secure{
        {"Empty", std::string()},
        {"GameData", odd},
        {"Gems", std::int64_t{250}},
        {"High", std::numeric_limits<std::int64_t>::max()},
        {"Low", std::numeric_limits<std::int64_t>::min()},
        {"Unsaved", std::int64_t{1}},
    };
    EXPECT_EQ(stores.secure->entries(), secure);
    // The default 1 differs from the stored 0, so a lost entry cannot pass for a saved one.
    EXPECT_EQ(stores.plain->GetInt("Music", 1), 0);
    EXPECT_EQ(stores.plain->GetString("Name"), "plain text");
    EXPECT_FALSE(stores.secure->HasKey("Gone"));
    EXPECT_FALSE(stores.secure->HasKey("Lost"));
    // The other kind reads as the default.
    EXPECT_EQ(stores.secure->GetInt("GameData", -7), -7);
    EXPECT_EQ(stores.secure->GetString("Gems", "none"), "none");
}

TEST_F(StoreFileTest, FolderReadersSeeNoValueInTheClear) {
    {
        StoreFile stores = Open();
        stores.secure->SetString("UserID", "player-secret-id");
        ASSERT_TRUE(stores.secure->Save());
    }
    // Reads the raw bytes, past the store, after the block above has closed it.
    std::ifstream in(file_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.find("player-secret-id"), std::string::npos);
    struct stat status {};
    ASSERT_EQ(::stat(file_.c_str(), &status), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner and
    // nothing for anyone else.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(StoreFileTest, EachDamagedEntryReadsAsItsDefaultAndTheOthersStay) {
    struct Case {
        const char* name;
        std::string sql;
        std::vector<std::string> damaged;  // "store/key"
    };
    // The first case swaps byte 31 for a zero and keeps the length, so length alone cannot reveal
    // it. The second exchanges two whole sealed values through a temporary copy, since each update
    // needs the other's old value: both are intact in themselves but stand under the wrong key,
    // and must count as damaged.
    const std::vector<Case> cases = {
        {"one byte changed",
         "UPDATE secure SET value = substr(value, 1, 30) || "
         "x'00' || substr(value, 32) WHERE key = 'GameData'",
         {"secure/GameData"}},
        {"swapped between keys",
         "CREATE TEMP TABLE old AS SELECT key, value FROM secure;"
         "UPDATE secure SET value = (SELECT value FROM old WHERE old.key <> secure.key AND "
         "old.key IN ('Gems', 'Life')) WHERE key IN ('Gems', 'Life')",
         {"secure/Gems", "secure/Life"}},
        {"cut short",
         "UPDATE secure SET value = substr(value, 1, 20) WHERE key = 'Gems'",
         {"secure/Gems"}},
        {"cut to nothing", "UPDATE secure SET value = x'' WHERE key = 'Life'", {"secure/Life"}},
        {"garbage",
         "UPDATE secure SET value = randomblob(64) WHERE key = 'GameData'",
         {"secure/GameData"}},
        {"a text in the clear",
         "UPDATE secure SET value = 'Gems=999' WHERE key = 'Gems'",
         {"secure/Gems"}},
        {"a plain value of no kind",
         "UPDATE plain SET value = x'0102' WHERE key = 'Music'",
         {"plain/Music"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new file, so damage from the one before cannot add to its list.
        std::filesystem::remove(file_);
        {
            StoreFile stores = Open();
            stores.secure->SetString("GameData", "Launched=0#Gems=40");
            stores.secure->SetInt("Gems", 40);
            stores.secure->SetInt("Life", 5);
            // Zeros are saved here and read back with a default of 1, which tells a stored value
            // from a missing one.
            stores.plain->SetInt("Music", 0);
            stores.plain->SetInt("Sound", 0);
            ASSERT_TRUE(stores.SaveBoth());
        }
        Tamper(c.sql);
        // Capturing starts before Open because damage is found and logged while the file is
        // loaded.
        LogCapture capture(log_);
        StoreFile stores = Open();
        std::vector<std::string> damaged;
        // Secure comes before plain, and the expected lists have to be written in the same order.
        for (const auto* store : {stores.secure.get(), stores.plain.get()}) {
            for (const auto& entry : store->damaged()) {
                damaged.push_back(entry.store + "/" + entry.key);
                EXPECT_FALSE(store->HasKey(entry.key));
                EXPECT_EQ(store->GetInt(entry.key, -1), -1);
            }
        }
        EXPECT_EQ(damaged, c.damaged);
        // One log line for each damaged entry, and none for the sound ones.
        EXPECT_EQ(capture.lines().size(), c.damaged.size());
        // Entries not reported as damaged must still hold their saved values, so the checks below
        // skip just the damaged names.
        const auto intact = [&](const std::string& name) {
            return std::find(damaged.begin(), damaged.end(), name) == damaged.end();
        };
        if (intact("secure/GameData")) {
            EXPECT_EQ(stores.secure->GetString("GameData"), "Launched=0#Gems=40");
        }
        if (intact("secure/Gems")) {
            EXPECT_EQ(stores.secure->GetInt("Gems"), 40);
        }
        if (intact("secure/Life")) {
            EXPECT_EQ(stores.secure->GetInt("Life"), 5);
        }
        // No case touches "Sound", so it is checked in every round, even when its neighbour
        // "Music" is damaged.
        EXPECT_EQ(stores.plain->GetInt("Sound", 1), 0);
    }
}

TEST_F(StoreFileTest, ADamagedEntryWrittenAgainIsSoundInTheNextRun) {
    {
        StoreFile stores = Open();
        stores.secure->SetInt("Gems", 40);
        stores.secure->SetInt("Life", 5);
        ASSERT_TRUE(stores.secure->Save());
    }
    // There is no WHERE clause, so both saved values are replaced.
    Tamper("UPDATE secure SET value = randomblob(40)");
    {
        StoreFile stores = Open();
        ASSERT_EQ(stores.secure->damaged().size(), 2u);
        // One damaged entry is written anew and the other deleted: either way it must leave the
        // damaged list once saved.
        stores.secure->SetInt("Gems", 12);
        stores.secure->DeleteKey("Life");
        ASSERT_TRUE(stores.secure->Save());
        EXPECT_TRUE(stores.secure->damaged().empty());
    }
    // Opening again shows that the repair reached the file and not just the list in memory.
    StoreFile stores = Open();
    EXPECT_TRUE(stores.secure->damaged().empty());
    EXPECT_EQ(stores.secure->entries(), (SqlitePreferencesStore::Entries{{"Gems", 12}}));
}

TEST_F(StoreFileTest, AnotherPassPhraseOpensNoSecureValue) {
    {
        StoreFile stores = Open();
        stores.secure->SetInt("Gems", 40);
        stores.plain->SetInt("Music", 0);
        ASSERT_TRUE(stores.SaveBoth());
    }
    StoreFile stores = Open(Sealer("another phrase"));
    // A value sealed under another phrase is treated like a damaged one: listed, and absent when
    // asked for.
    ASSERT_EQ(stores.secure->damaged().size(), 1u);
    EXPECT_FALSE(stores.secure->HasKey("Gems"));
    // Plain values do not depend on the pass phrase.
    EXPECT_EQ(stores.plain->GetInt("Music", 1), 0);
}

TEST_F(StoreFileTest, AFileThatIsNoDatabaseIsSetAsideAndTheGameStartsFresh) {
    const std::string garbage(5000, 'x');
    // In the second round the first name is already taken by the file from round one, so the next
    // must get a number instead of replacing it.
    for (const char* aside : {"save.db.damaged", "save.db.damaged-2"}) {
        // Opening the stream cuts the file to nothing first, so round two wipes out the working
        // save left by round one. The temporary stream closes at the end of the statement, before
        // Open reads the file.
        std::ofstream(file_, std::ios::binary) << garbage;
        LogCapture capture(log_);
        StoreFile stores = Open();
        EXPECT_TRUE(stores.secure->entries().empty());
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
        EXPECT_NE(capture.lines()[0].text.find(aside), std::string::npos);
        std::ifstream kept(folder_.path() / aside, std::ios::binary);
        // The file set aside must keep its content byte for byte.
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), garbage);
        stores.secure->SetInt("Gems", 3);
        // The fresh store has to be able to write, not merely to open empty.
        EXPECT_TRUE(stores.secure->Save());
    }
}

TEST_F(StoreFileTest, WithoutSettingAsideAFileThatIsNoDatabaseIsLeftAsItIs) {
    std::ofstream(file_, std::ios::binary) << "not a save at all, just words";
    std::string error;
    // With both options off, opening fails and explains itself through `error`; nothing may be
    // created or renamed.
    EXPECT_FALSE(
        OpenStoreFile(file_, Sealer(), {.create = false, .setAsideDamaged = false}, log_, error));
    EXPECT_NE(error.find("not a save file"), std::string::npos) << error;
    // The text written above is 29 bytes long, so a changed size would mean the file had been
    // touched.
    EXPECT_EQ(std::filesystem::file_size(file_), 29u);
    EXPECT_FALSE(std::filesystem::exists(file_.string() + ".damaged"));
}

TEST_F(StoreFileTest, AFailedSaveKeepsItsChangesForTheNextTry) {
    StoreFile stores = Open();
    stores.secure->SetInt("Gems", 1);
    ASSERT_TRUE(stores.secure->Save());
    stores.secure->SetInt("Gems", 2);
    stores.secure->SetString("GameData", "new");
    {
        // Another program holds the file's write lock past the store's wait.
        std::string error;
        auto other = SqliteDatabase::Open(file_, false, error);
        // The exclusive transaction is never committed; it ends when `other` is closed at the end
        // of the block, and that frees the file for the second try.
        ASSERT_TRUE(other && other->Exec("BEGIN EXCLUSIVE"));
        LogCapture capture(log_);
        EXPECT_FALSE(stores.secure->Save());
        EXPECT_TRUE(capture.ContainsError("could not be written"));
        // The value in memory stays at 2 although the file still holds 1.
        EXPECT_EQ(stores.secure->GetInt("Gems"), 2);
    }
    // Nothing is set again before this call, so it succeeds in full only if the failed Save left
    // both changes marked as unsaved.
    EXPECT_TRUE(stores.secure->Save());
    // Lets go of the open stores first, so the values below come from the file through a new
    // connection.
    stores = {};
    StoreFile reopened = Open();
    EXPECT_EQ(reopened.secure->GetInt("Gems"), 2);
    EXPECT_EQ(reopened.secure->GetString("GameData"), "new");
}

TEST_F(StoreFileTest, ASaveOnAFullDiskSaysWhyAndKeepsTheLastSaveAndTheChanges) {
    StoreFile stores = Open();
    stores.secure->SetInt("Gems", 1);
    ASSERT_TRUE(stores.secure->Save());
    stores.secure->SetInt("Gems", 2);
    // At 64 KiB this value needs far more room than the small file has, so the save cannot fit
    // without growing it.
    stores.secure->SetString("GameData", std::string(64 * 1024, 'g'));
    {
        // The limit is the file's present size and holds until the end of the block, so the retry
        // after it has room again.
        FileSizeLimit full(std::filesystem::file_size(file_));
        LogCapture capture(log_);
        EXPECT_FALSE(stores.secure->Save());
        ASSERT_EQ(capture.lines().size(), 1u);
        // A failed save is logged once, as an error, with the cause in brackets; the search below
        // stops after "(disk" because SQLite may word it in either of two ways.
        EXPECT_EQ(capture.lines()[0].level, LogLevel::Error);
        // The reason as SQLite gives it ("disk I/O error", "database or disk is full").
        EXPECT_NE(capture.lines()[0].text.find("could not be written (disk"), std::string::npos)
            << capture.lines()[0].text;
        // What the device holds is the last save, read by another program meanwhile.
        std::string error;
        auto other = OpenStoreFile(file_, Sealer(), {.create = false}, log_, error);
        ASSERT_TRUE(other) << error;
        // A half-written save would show here as a Gems of 2 or as a GameData key: the failed
        // attempt must leave neither.
        EXPECT_EQ(other->secure->GetInt("Gems"), 1);
        EXPECT_FALSE(other->secure->HasKey("GameData"));
    }
    EXPECT_EQ(stores.secure->GetInt("Gems"), 2);
    // As after a lock, the retry has to write the pending changes without their being set again.
    EXPECT_TRUE(stores.secure->Save());
    stores = {};
    StoreFile reopened = Open();
    EXPECT_EQ(reopened.secure->GetInt("Gems"), 2);
    EXPECT_EQ(reopened.secure->GetString("GameData").size(), 64u * 1024u);
}

}  // namespace
}  // namespace lantaro::test
