/*
 * Applies a format change run by run over a selection, or to the cursor's typing format when
 * nothing is selected. It also works out the format that text typed after a picture gets: the
 * picture's properties are removed, so a change at a cursor after a picture does not produce a
 * picture format.
 */
#include "editor/richtext/edit_step.h"

#include <QTextBlock>
#include <QTextDocument>
#include <vector>

namespace editor {

void ForEachRun(QTextCursor cursor, const std::function<QTextCharFormat(QTextCharFormat)>& change) {
    if (!cursor.hasSelection()) {
        // Without a selection only the cursor's own format changes. The document is untouched, so
        // no undo step is opened.
        cursor.setCharFormat(change(TypingFormat(cursor)));
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // The runs are collected first: changing a format may merge or split fragments.
    struct Run {
        int from;
        int to;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    QTextDocument* doc = cursor.document();
    // Starts at the block holding the selection's start and stops at the first block that begins
    // at or after its end. Each fragment is clipped to the selection: a fragment covering 5..12
    // with a selection of 8..20 gives the run 8..12.
    for (QTextBlock block = doc->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = qMax(start, fragment.position());
            const int to = qMin(end, fragment.position() + fragment.length());
            if (from < to)
                runs.push_back({from, to, fragment.charFormat()});
        }
    }
    // The undo step opens only after collecting, so every setCharFormat below is undone together.
    const EditStep step(cursor);
    for (const Run& run : runs) {
        QTextCursor part(doc);
        part.setPosition(run.from);
        part.setPosition(run.to, QTextCursor::KeepAnchor);
        part.setCharFormat(change(run.format));
    }
}

QTextCharFormat TypingFormat(const QTextCursor& cursor) {
    QTextCharFormat format = cursor.charFormat();
    if (!format.isImageFormat())
        return format;
    // Clearing ObjectType and the image properties turns the format back into a plain character
    // format while font, colour and other properties stay.
    for (const int property :
         {int(QTextFormat::ObjectType), int(QTextFormat::ImageName), int(QTextFormat::ImageWidth),
          int(QTextFormat::ImageHeight), int(QTextFormat::ImageAltText),
          int(QTextFormat::ImageTitle), int(QTextFormat::ImageQuality)})
        format.clearProperty(property);
    return format;
}

} // namespace editor
