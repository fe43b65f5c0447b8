#pragma once

#include "support/temp_home.h"

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

// A picture of one colour encoded in format ("PNG", "JPEG"); a colour with alpha keeps it
// where the format can.
QByteArray EncodedPicture(const char* format, QSize size, QColor colour = QColor(200, 120, 40));

// A region's document opened from "<p>Text</p>" in a scratch user's working folder, and a
// folder outside it for the pictures a person brings in.
struct PictureFixture : ::testing::Test {
    TempHome home;
    QTemporaryDir outside;
    QTextDocument doc;

    void SetUp() override;
    // Writes bytes as the file name in the outside folder; its path.
    QString outsideFile(const QString& name, const QByteArray& bytes) const;
    QTextCursor caretAtEnd();
    // The region's HTML as OK writes it, pictures written into the working folder.
    QString exported() const;
    QString work(const QString& name) const { return home.folders().WorkDir() + name; }
};
