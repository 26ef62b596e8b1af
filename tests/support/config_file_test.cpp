/*
 * Exercises reading and writing one name in an INI file inside a temporary folder, comparing both
 * the returned strings and the exact bytes on disk. Writes produce Windows-1252 with CRLF line
 * ends; reads also accept files that begin with a UTF-8 or UTF-16 mark. Reading falls back to the
 * default when the file or key is missing or cannot be read, while trouble in writing is reported
 * through the message service. Most tests write the bytes themselves first, so that reading is not
 * checked merely against the class's own output.
 */
#include "support/config_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "doubles/recording_message_service.h"
#include "support/config_names.h"
#include "test_files.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;
using testing::ReadBytes;
using testing::WriteBytes;

const QString kSection = QString::fromLatin1(kNamesSection);
const QString kKey = QString::fromLatin1(kKeySpieler1);

class ConfigFileTest : public ::testing::Test {
protected:
    QString Path() const { return dir_.filePath(u"vandrel.ini"_s); }
    // Lets a test pass a temporary ConfigFile. Inside, the named parameter is an lvalue, so the
    // call goes to the overload below and does not recurse.
    static QString Read(ConfigFile&& file) { return Read(file); }
    static QString Read(ConfigFile& file) {
        return file.ReadString(kSection, kKey, QString::fromLatin1(kDefaultSpieler1));
    }

    QTemporaryDir dir_;
    RecordingMessageService messages_;
    // Has to stay the last member: its initialiser uses `dir_` through Path() and also
    // `messages_`, and members are built in the order they are declared.
    ConfigFile file_{Path(), messages_};
};

TEST_F(ConfigFileTest, MissingFileOrKeyGivesTheDefault) {
    EXPECT_EQ(Read(file_), u"Spieler 1"_s);
    WriteBytes(Path(), "");
    EXPECT_EQ(Read(file_), u"Spieler 1"_s);
    WriteBytes(Path(), "[Namen]\r\nSpieler2=Eva\r\n");
    EXPECT_EQ(Read(file_), u"Spieler 1"_s);
}

TEST_F(ConfigFileTest, UnreadableFileGivesTheDefault) {
    // A folder with the file's name cannot be opened for reading as a file, which makes the
    // failure independent of access rights.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"vandrel.ini"_s));
    EXPECT_EQ(Read(file_), u"Spieler 1"_s);
}

TEST_F(ConfigFileTest, NamesComeBackAsWrittenThroughWindows1252) {
    // The literals are split after \xDC and \xD6 because a hex escape takes in every hex digit
    // that follows, and the "be" of "ber" and the "de" would be read as part of it.
    const std::pair<QString, QByteArray> cases[] = {
        {u"Jörg Weiß"_s, "J\xF6rg Wei\xDF"},
        {u"Ärger Über Öde"_s,
         "\xC4rger \xDC"
         "ber \xD6"
         "de"},
        {u"Euro €"_s, "Euro \x80"},
    };
    for (const auto& [name, bytes] : cases) {
        ASSERT_TRUE(file_.WriteString(kSection, kKey, name));
        // A new object has to get the name from disk, so a value merely remembered by `file_`
        // would not pass.
        EXPECT_EQ(Read(ConfigFile(Path(), messages_)), name);
        EXPECT_EQ(ReadBytes(Path()), "[Namen]\r\nSpieler1=" + bytes + "\r\n");
    }
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(ConfigFileTest, CharactersWindows1252CannotHoldAreStoredAsQuestionMarks) {
    // Ł and ź have no place in Windows-1252, but ó does, so just the two outer letters are lost.
    ASSERT_TRUE(file_.WriteString(kSection, kKey, u"Łódź"_s));
    EXPECT_EQ(Read(file_), u"?ód?"_s);
}

// Files an editor saved in UTF-8 or UTF-16 begin with a byte-order mark. The mark must not hide
// the first section, and the next write must change that section instead of adding a second.
TEST_F(ConfigFileTest, AByteOrderMarkIsSkippedAndTheNextWriteKeepsOneSection) {
    // Builds the bytes one code unit at a time, so the result does not depend on the byte order of
    // the machine running the test: ë, U+00EB, becomes EB 00 in little-endian and 00 EB in
    // big-endian order.
    const auto utf16 = [](const QString& text, bool littleEndian) {
        QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (const QChar c : text) {
            const char high = static_cast<char>(c.unicode() >> 8);
            const char low = static_cast<char>(c.unicode() & 0xFF);
            bytes.append(littleEndian ? low : high);
            bytes.append(littleEndian ? high : low);
        }
        return bytes;
    };
    const QString text = u"[Namen]\r\nSpieler1=Zoë\r\nComputer2=Robo\r\n"_s;
    const std::pair<const char*, QByteArray> files[] = {
        {"UTF-8", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-16 little-endian", utf16(text, true)},
        {"UTF-16 big-endian", utf16(text, false)},
    };
    for (const auto& [encoding, bytes] : files) {
        WriteBytes(Path(), bytes);
        ConfigFile file(Path(), messages_);
        EXPECT_EQ(Read(file), u"Zoë"_s) << encoding;
        ASSERT_TRUE(file.WriteString(kSection, kKey, u"Anna"_s)) << encoding;
        // The rewritten file has lost its mark and is single-byte text again, whatever its
        // encoding was; the other key survives the change.
        EXPECT_EQ(ReadBytes(Path()), "[Namen]\r\nSpieler1=Anna\r\nComputer2=Robo\r\n") << encoding;
    }
    // Without a mark the bytes are Windows-1252, also where they would look like one.
    WriteBytes(Path(), "[Namen]\r\nSpieler1=\xEF\xBB\r\n");
    EXPECT_EQ(Read(file_), u"ï»"_s);
    EXPECT_TRUE(messages_.Messages().empty());
}

TEST_F(ConfigFileTest, WritingKeepsEverythingElseInTheFile) {
    WriteBytes(Path(),
               "[Fenster]\nLinks=10\n\n[Namen]\n Computer2 = Deep Thought \n"
               "Spieler1=Alt\nSpieler1=Doppelt\n");
    // Of two equal keys the first is replaced and the second left as it is. Bare LF ends become
    // CRLF throughout, but the spaces around Computer2 and its value stay in the file and are
    // trimmed only on reading.
    ASSERT_TRUE(file_.WriteString(kSection, kKey, u"Neu"_s));
    EXPECT_EQ(ReadBytes(Path()), QByteArray("[Fenster]\r\nLinks=10\r\n\r\n[Namen]\r\n"
                                            " Computer2 = Deep Thought \r\n"
                                            "Spieler1=Neu\r\nSpieler1=Doppelt\r\n"));
    EXPECT_EQ(file_.ReadString(kSection, u"Computer2"_s, u"HAL"_s), u"Deep Thought"_s);
}

TEST_F(ConfigFileTest, ALineBreakInANameCannotAddAKey) {
    // The line break is dropped and the rest joined into one value. The second "=" then belongs to
    // that value, because the key ends at the first one.
    ASSERT_TRUE(file_.WriteString(kSection, kKey, u"Otto\r\nComputer2=Mallory"_s));
    EXPECT_EQ(file_.ReadString(kSection, u"Computer2"_s, u"HAL"_s), u"HAL"_s);
    EXPECT_EQ(Read(file_), u"OttoComputer2=Mallory"_s);
}

TEST_F(ConfigFileTest, UnwritableFileShowsTheWriterErrorAndChangesNothing) {
    // An ordinary file stands where the path needs a folder, so the INI file cannot be created
    // below it.
    WriteBytes(dir_.filePath(u"file"_s), "x");
    const QString path = dir_.filePath(u"file/vandrel.ini"_s);
    ConfigFile unwritable(path, messages_);
    EXPECT_FALSE(unwritable.WriteString(kSection, kKey, u"Otto"_s));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].kind, RecordingMessageService::Kind::Error);
    EXPECT_EQ(messages_.Messages()[0].text, u"Unable to write to "_s + path);
    // The rejected name is not kept in memory either; reading still gives the default.
    EXPECT_EQ(Read(unwritable), u"Spieler 1"_s);
}

TEST_F(ConfigFileTest, AFolderInTheFilesPlaceIsLeftAloneAndTheNamesLiveInMemory) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(u"vandrel.ini"_s));
    WriteBytes(Path() + u"/inside"_s, "kept");
    // Unlike the unwritable path above, this write reports success, because the name is held in
    // memory for later reads. The second write replaces it there without showing the message
    // again.
    EXPECT_TRUE(file_.WriteString(kSection, kKey, u"Otto"_s));
    EXPECT_TRUE(file_.WriteString(kSection, kKey, u"Ottokar"_s));
    EXPECT_EQ(Read(file_), u"Ottokar"_s);
    ASSERT_EQ(messages_.Messages().size(), 1u) << "told once";
    EXPECT_EQ(messages_.Messages()[0].kind, RecordingMessageService::Kind::Information);
    EXPECT_TRUE(messages_.Messages()[0].text.contains(u"keine gewöhnliche Datei"_s));
    EXPECT_EQ(ReadBytes(Path() + u"/inside"_s), QByteArray("kept"));
}

}  // namespace
}  // namespace vandrel
