/*
 * Checks what reaches the shell when a mail or web address is opened, and what the user is told
 * when that fails. Both calls go to recording doubles, so no program starts and no message box
 * waits for an answer. The shell double returns `result` as its code: above 32 nothing is shown,
 * otherwise one message names the target and the code. Web addresses first pass through
 * CurrentWebAddress, so shell and message both get the current one.
 */
#include "support/about_links.h"

#include <gtest/gtest.h>

#include "doubles/recording_message_service.h"
#include "doubles/recording_shell.h"
#include "support/project_info.h"

namespace vandrel {
namespace {

using namespace Qt::StringLiterals;

// googletest builds a new fixture for each test, so recorded targets, messages and a changed
// `result` do not carry over.
class AboutLinksTest : public ::testing::Test {
protected:
    RecordingShell shell_;
    RecordingMessageService messages_;
};

TEST_F(AboutLinksTest, MailGoesToTheAuthorsAddress) {
    OpenMailClient(u"vandrel@example.org"_s, shell_, messages_);
    EXPECT_EQ(shell_.OpenedTargets(), QStringList({u"mailto:vandrel@example.org"_s}));
    EXPECT_TRUE(messages_.Messages().empty());
}

// The message names the target as the shell got it, with its mailto prefix, and the line is broken
// by "\r" without "\n"; the exact comparison would notice either one changing.
TEST_F(AboutLinksTest, MailFailureShowsTheAddressAndCodeAfterABareCarriageReturn) {
    shell_.result = 31;
    OpenMailClient(u"vandrel@example.org"_s, shell_, messages_);
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].kind, RecordingMessageService::Kind::Information);
    EXPECT_EQ(messages_.Messages()[0].text,
              u"Fehler beim Aufruf des Mail-Programms mit der Mail-Adresse "
              "mailto:vandrel@example.org\rFehlercode: 31"_s);
}

TEST_F(AboutLinksTest, ResultsAbove32CountAsSuccess) {
    for (const int result : {33, 42}) {
        shell_.result = result;
        OpenWebPage(u"https://www.example.org/"_s, shell_, messages_);
        OpenMailClient(u"vandrel@example.org"_s, shell_, messages_);
    }
    EXPECT_TRUE(messages_.Messages().empty());
    // 32 is the highest code that still counts as a failure. The list was empty just before, so
    // the one message comes from this call.
    shell_.result = 32;
    OpenWebPage(u"https://www.example.org/"_s, shell_, messages_);
    EXPECT_EQ(messages_.Messages().size(), 1u);
}

// The former prefix is matched without regard to case and also in the middle of a text. What
// follows it is kept as it stands, a second occurrence is left alone, and a current address comes
// back unchanged.
TEST(CurrentWebAddressTest, MovesTheFirstFormerPrefixToTheCurrentSite) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://www.example.net/harlund/vandrel/", "https://www.example.org/vandrel/"},
        {"HTTP://WWW.Example.NET/Harlund/regeln.html", "https://www.example.org/regeln.html"},
        {"siehe http://www.example.net/harlund/a http://www.example.net/harlund/b",
         "siehe https://www.example.org/a http://www.example.net/harlund/b"},
        {"https://www.example.org/vandrel/", "https://www.example.org/vandrel/"},
    };
    for (const auto& [address, current] : cases) {
        EXPECT_EQ(CurrentWebAddress(QString::fromUtf8(address)), QString::fromUtf8(current))
            << address;
    }
}

TEST_F(AboutLinksTest, WebPageOpensTheMovedAddressAndNamesItOnFailure) {
    shell_.result = 2;
    OpenWebPage(u"http://www.example.net/harlund/vandrel/"_s, shell_, messages_);
    EXPECT_EQ(shell_.OpenedTargets(), QStringList({u"https://www.example.org/vandrel/"_s}));
    ASSERT_EQ(messages_.Messages().size(), 1u);
    EXPECT_EQ(messages_.Messages()[0].kind, RecordingMessageService::Kind::Information);
    EXPECT_EQ(messages_.Messages()[0].text,
              u"Fehler beim Aufruf des Web-Browsers mit der Adresse "
              "https://www.example.org/vandrel/\rFehlercode: 2"_s);
}

}  // namespace
}  // namespace vandrel
