/*
 * Converts a picture's placement between three forms: an int user property on its image format,
 * the inline style the export writes, and a word such as "left". TakePictureAlignments strips the
 * editor's own style attribute from each img tag before the engine parses the HTML, and records
 * one entry per tag in order. After the engine has built the document, ApplyPictureAlignments
 * walks its image characters in document order and puts each placement back as the property. Both
 * calls must see the same pictures in the same order for the entries to line up.
 */
#include "editor/picture_alignment.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace editor {

PictureAlignment PictureAlignmentOf(const QTextFormat& format) {
    const int value = format.intProperty(PictureAlignmentProperty);
    // An absent property reads as 0, which is None, and any number outside the enum's range also
    // comes back as None.
    return value >= int(PictureAlignment::None) && value <= int(PictureAlignment::Center)
               ? PictureAlignment(value)
               : PictureAlignment::None;
}

QString PictureAlignmentStyle(PictureAlignment alignment) {
    switch (alignment) {
    case PictureAlignment::Left:
        return QStringLiteral("float:left");
    case PictureAlignment::Right:
        return QStringLiteral("float:right");
    case PictureAlignment::Center:
        return QStringLiteral("display:block;margin-left:auto;margin-right:auto");
    case PictureAlignment::None:
        break;
    }
    return {};
}

std::optional<PictureAlignment> ParsePictureAlignment(const QString& word) {
    const QString w = word.toLower();
    if (w == QLatin1String("none"))
        return PictureAlignment::None;
    if (w == QLatin1String("left"))
        return PictureAlignment::Left;
    if (w == QLatin1String("right"))
        return PictureAlignment::Right;
    if (w == QLatin1String("center"))
        return PictureAlignment::Center;
    return std::nullopt;
}

QString TakePictureAlignments(const QString& html, std::vector<PictureAlignment>* alignments) {
    static const QRegularExpression img(QStringLiteral("<img\\b[^>]*>"),
                                        QRegularExpression::CaseInsensitiveOption);
    alignments->clear();
    QString out;
    qsizetype copied = 0;
    for (auto it = img.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString tag = m.captured();
        PictureAlignment found = PictureAlignment::None;
        // Only the exact attribute text this editor writes is recognised, with its leading space
        // and the style string exactly as PictureAlignmentStyle makes it; any other style stays in
        // the tag and the entry is None.
        for (const PictureAlignment a :
             {PictureAlignment::Left, PictureAlignment::Right, PictureAlignment::Center}) {
            const QString attribute = QStringLiteral(" style=\"%1\"").arg(PictureAlignmentStyle(a));
            if (const qsizetype at = tag.indexOf(attribute); at >= 0) {
                tag.remove(at, attribute.size());
                found = a;
                break;
            }
        }
        alignments->push_back(found);
        // The text since the previous tag is copied unchanged, then the possibly shortened tag.
        // For example, a<img style="float:left" src=x>b gives a<img src=x>b, with alignments
        // {Left}, once the tail "b" is appended after the loop.
        out += html.mid(copied, m.capturedStart() - copied) + tag;
        copied = m.capturedEnd();
    }
    return out + html.mid(copied);
}

void ApplyPictureAlignments(QTextDocument& doc, const std::vector<PictureAlignment>& alignments) {
    struct Picture {
        int position;
        QTextImageFormat format;
    };
    std::vector<Picture> pictures;
    // Every image character counts as one picture, so a fragment of several adjacent pictures
    // sharing one format lists each of its positions in turn.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextFragment f = it.fragment(); f.charFormat().isImageFormat())
                for (int i = 0; i < f.length(); ++i)
                    pictures.push_back({f.position() + i, f.charFormat().toImageFormat()});
    // A tag the engine made no picture of would shift every placement after it.
    if (pictures.size() != alignments.size())
        return;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (alignments[i] == PictureAlignment::None)
            continue;
        QTextCursor cursor(&doc);
        cursor.setPosition(pictures[i].position);
        cursor.setPosition(pictures[i].position + 1, QTextCursor::KeepAnchor);
        // The picture's existing format is copied so its name, size and other properties stay, and
        // only the placement is added over that one character.
        QTextImageFormat placed = pictures[i].format;
        placed.setProperty(PictureAlignmentProperty, int(alignments[i]));
        cursor.setCharFormat(placed);
    }
}

} // namespace editor
