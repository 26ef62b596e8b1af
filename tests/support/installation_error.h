#pragma once

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>

#include "doubles/recording_message_service.h"

namespace vandrel::testing {

// The one message a file the game cannot do without gives before the program ends: an error box
// naming the file and the folder that could not be used, and nothing else.
inline void ExpectOnlyInstallationError(const RecordingMessageService& messages,
                                        const QString& path) {
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, RecordingMessageService::Kind::Error);
    EXPECT_EQ(messages.Messages()[0].text,
              QStringLiteral("Fehler bei der Installation. Datei konnte nicht angelegt werden: ") +
                  path + QStringLiteral("\r\nDer Ordner kann nicht benutzt werden: ") +
                  QFileInfo(path).absolutePath() + QStringLiteral("\r\nAnwendung wird beendet."));
}

}  // namespace vandrel::testing
