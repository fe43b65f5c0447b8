// The region editor's spelling marks on a real text field with the installed English
// dictionary: wavy lines on the misspelt words in sight after a pause, and the word's menu.
#include "editor/spell_checker.h"
#include "editor/ui/spelling_marks.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Test fixture that wires a spell checker to a real QTextEdit through SpellingMarks. Members are
// built in declaration order, so dir exists before checker names its word list, and edit and
// checker exist before marks uses them.
struct MarkedEdit {
    QTemporaryDir dir;
    // The second argument puts the personal word list inside the temporary folder; the Add to
    // Dictionary test reads that same words.txt back.
    editor::SpellChecker checker{QStringLiteral("en_US"),
                                 dir.filePath(QStringLiteral("words.txt"))};
    QTextEdit edit;
    QStringList errors;
    // Both lambdas capture this: the checker is fetched on each call, and every error message
    // reported is appended to errors, which the menu test expects to stay empty.
    SpellingMarks* marks = new SpellingMarks(
        edit, [this] { return &checker; }, [this](const QString& e) { errors << e; });

    explicit MarkedEdit(const QString& text) {
        edit.resize(400, 200);
        edit.setPlainText(text);
        edit.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&edit));
    }
    // Returns the selected text of each extra selection in order and checks that each one uses the
    // spell-check underline, so the list reads as the words marked right now.
    QStringList marked() const {
        QStringList words;
        for (const QTextEdit::ExtraSelection& mark : edit.extraSelections()) {
            EXPECT_EQ(mark.format.underlineStyle(), QTextCharFormat::SpellCheckUnderline);
            words << mark.cursor.selectedText();
        }
        return words;
    }
    // The menu on the word starting at position.
    std::unique_ptr<QMenu> menuOn(int position) {
        QTextCursor cursor(edit.document());
        // Adding one puts the cursor inside the word rather than on its left edge. For example, in
        // "This is a tst of wrds", menuOn(10) aims at the 's' of "tst" and menuOn(17) aims inside
        // "wrds".
        cursor.setPosition(position + 1);
        return std::unique_ptr<QMenu>(marks->MenuAt(edit.cursorRect(cursor).center()));
    }
    static QAction* action(QMenu& menu, const QString& text) {
        for (QAction* a : menu.actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
};

TEST(SpellingMarks, MisspeltWordsAreMarkedAfterAPauseInTyping) {
    // A throwaway checker with an empty list path only probes whether the dictionary exists;
    // without it the test is skipped rather than failed.
    if (!editor::SpellChecker(QStringLiteral("en_US"), {}).available())
        GTEST_SKIP() << "no en_US dictionary installed";
    MarkedEdit e{QString()};
    e.edit.setFocus();
    QTest::keyClicks(&e.edit, QStringLiteral("Ths is a tst"));
    EXPECT_TRUE(e.marked().isEmpty()) << "typing itself looks nothing up";
    // qWaitFor keeps the event loop running for up to 5000 ms, so the pause that starts the lookup
    // can pass.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !e.marked().isEmpty(); }, 5000));
    EXPECT_EQ(e.marked(), (QStringList{"Ths", "tst"}));
}

TEST(SpellingMarks, OnlyTheTextInSightIsMarked) {
    if (!editor::SpellChecker(QStringLiteral("en_US"), {}).available())
        GTEST_SKIP() << "no en_US dictionary installed";
    QStringList lines;
    // Each of the 400 lines has one misspelt word. Fewer than 40 marks in the 200-pixel-high field
    // shows that only the lines in view were checked.
    for (int i = 0; i < 400; ++i)
        lines << QStringLiteral("a tst line");
    MarkedEdit e(lines.join(QLatin1Char('\n')));
    // Marked once the text in sight is laid out, after the pause.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !e.marked().isEmpty(); }, 5000));
    const qsizetype inSight = e.marked().size();
    EXPECT_LT(inSight, 40);
}

TEST(SpellingMarks, TheMenuReplacesIgnoresOrAddsTheWord) {
    if (!editor::SpellChecker(QStringLiteral("en_US"), {}).available())
        GTEST_SKIP() << "no en_US dictionary installed";
    MarkedEdit e(QStringLiteral("Ths is a tst of wrds"));
    // Calls the lookup directly instead of waiting for the pause, so the marks are there at once.
    e.marks->MarkVisibleWords();
    ASSERT_EQ(e.marked(), (QStringList{"Ths", "tst", "wrds"}));

    // The suggestions come first, the editor's own entries after the word's.
    std::unique_ptr<QMenu> menu = e.menuOn(0);
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("This"));
    ASSERT_TRUE(MarkedEdit::action(*menu, QStringLiteral("Ignore")));
    ASSERT_TRUE(MarkedEdit::action(*menu, QStringLiteral("Add to Dictionary")));
    EXPECT_GT(menu->actions().size(), 6) << "the editor's own entries stay";
    // Triggering the first suggestion swaps "Ths" for "This". Only that word's mark goes; the
    // other two stay marked.
    menu->actions().first()->trigger();
    EXPECT_EQ(e.edit.toPlainText(), QStringLiteral("This is a tst of wrds"));
    EXPECT_EQ(e.marked(), (QStringList{"tst", "wrds"}));

    std::unique_ptr<QMenu> onTst = e.menuOn(10);
    EXPECT_TRUE(MarkedEdit::action(*onTst, QStringLiteral("test")));
    MarkedEdit::action(*onTst, QStringLiteral("Ignore"))->trigger();
    EXPECT_EQ(e.marked(), (QStringList{"wrds"}));

    MarkedEdit::action(*e.menuOn(17), QStringLiteral("Add to Dictionary"))->trigger();
    EXPECT_TRUE(e.marked().isEmpty());
    EXPECT_TRUE(e.errors.isEmpty());
    QFile list(e.dir.filePath(QStringLiteral("words.txt")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // Add to Dictionary must write the word into the personal list file, not only clear its mark.
    EXPECT_TRUE(list.readAll().contains("wrds"));

    // A word spelt right gets the editor's menu alone.
    EXPECT_FALSE(MarkedEdit::action(*e.menuOn(5), QStringLiteral("Ignore")));
}

} // namespace
