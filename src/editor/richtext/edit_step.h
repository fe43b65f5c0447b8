#pragma once

#include <QTextCharFormat>
#include <QTextCursor>
#include <functional>

namespace editor {

// Everything done to the document while an EditStep lives is one undo step: a paste, a
// formatting change or a tag change is undone with one Ctrl+Z.
class EditStep {
public:
    explicit EditStep(QTextCursor cursor) : cursor_(cursor) { cursor_.beginEditBlock(); }
    ~EditStep() { cursor_.endEditBlock(); }
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

private:
    QTextCursor cursor_;
};

// Replaces the character format of every run of the cursor's selection by change(its format)
// (each run keeps its own formatting apart from the change), as one undo step. A cursor
// without a selection changes the format that this cursor types next: an editor hands it
// back with QTextEdit::setTextCursor.
void ForEachRun(QTextCursor cursor, const std::function<QTextCharFormat(QTextCharFormat)>& change);

// The format text typed at the cursor gets: its character format less the properties of a
// picture it stands after, so text typed after a picture is text.
QTextCharFormat TypingFormat(const QTextCursor& cursor);

} // namespace editor
