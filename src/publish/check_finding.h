#pragma once

#include <QString>

namespace publish {

// One thing a visitor or a search engine would stumble on, found before publishing.
struct CheckFinding {
    QString file;   // the page's FileName
    QString kind;   // one of the kinds below
    QString detail; // what was found, in words for the user

    bool operator==(const CheckFinding&) const = default;
};

// The kinds of finding, as tavo check prints them.
namespace CheckKind {
inline const QString WindowTitle = QStringLiteral("window-title");   // "Window Title" or empty
inline const QString Description = QStringLiteral("description");    // no description
inline const QString PictureAlt = QStringLiteral("picture-alt");     // a picture without alt text
inline const QString BrokenLink = QStringLiteral("broken-link");     // a link to a missing page
inline const QString LargePicture = QStringLiteral("large-picture"); // a picture over 1 MB
inline const QString MissingPage = QStringLiteral("missing-page");   // the page's file is gone
inline const QString LongTitle = QStringLiteral("long-title");       // over LongestTitle characters
} // namespace CheckKind

} // namespace publish
