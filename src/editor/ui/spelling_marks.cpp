/*
 * Draws wavy red underlines under misspelt words in the visible part of a QTextEdit and adds
 * spelling entries to its context menu. Edits, scrolls, resizes and shows restart a single-shot
 * idle timer. MarkVisibleWords runs when it fires and replaces the extra selections with marks for
 * the blocks in sight. The checker is fetched from checker_ on each use. AttachSiteSpellingMarks
 * supplies a source that follows the site's language and rebuilds the checker only when that
 * language changes.
 */
#include "editor/ui/spelling_marks.h"

#include "editor/site_language.h"
#include "editor/spell_checker.h"
#include "editor/user_word_list.h"
#include "ui/component_names.h"
#include "ui/shell.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>
#include <memory>

SpellingMarks::SpellingMarks(QTextEdit& edit, CheckerSource checker, ErrorSink showError)
    : QObject(&edit), edit_(edit), checker_(std::move(checker)), showError_(std::move(showError)) {
    // Every change restarts the timer, so the marks are redrawn once typing or scrolling pauses
    // for IdleMs.
    idle_.setSingleShot(true);
    idle_.setInterval(IdleMs);
    connect(&idle_, &QTimer::timeout, this, &SpellingMarks::MarkVisibleWords);
    const auto later = [this] { idle_.start(); };
    connect(edit_.document(), &QTextDocument::contentsChanged, this, later);
    connect(edit_.verticalScrollBar(), &QScrollBar::valueChanged, this, later);
    edit_.viewport()->installEventFilter(this);
}

void SpellingMarks::MarkVisibleWords() {
    // Stopped so that a direct call does not run a second time when the timer fires.
    idle_.stop();
    QList<QTextEdit::ExtraSelection> marks;
    editor::SpellChecker* checker = checker_ ? checker_() : nullptr;
    // Without a usable checker, or while the field is hidden, marks stays empty and every mark is
    // cleared.
    if (checker && checker->available() && edit_.isVisible()) {
        const QRect port = edit_.viewport()->rect();
        const int first = std::max(0, edit_.cursorForPosition(port.topLeft()).position());
        const int last = edit_.cursorForPosition(port.bottomRight()).position();
        // A long text is laid out a piece at a time: until the text in sight is, the marks
        // wait for the next pause.
        if (last < first) {
            idle_.start();
            return;
        }
        QTextDocument* document = edit_.document();
        QTextCharFormat wavy;
        wavy.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        wavy.setUnderlineColor(QColor(0xD9, 0x30, 0x25));
        // Every block that starts at or before the last visible position is checked whole, so
        // words only partly in sight are marked too.
        for (QTextBlock block = document->findBlock(first);
             block.isValid() && block.position() <= last; block = block.next()) {
            for (const editor::SpellingWord& word : checker->misspeltWords(block.text())) {
                QTextEdit::ExtraSelection mark{QTextCursor(document), wavy};
                // Word offsets are relative to their block, so the block's position is added.
                mark.cursor.setPosition(block.position() + word.start);
                mark.cursor.setPosition(block.position() + word.start + word.length,
                                        QTextCursor::KeepAnchor);
                marks << mark;
            }
        }
    }
    // This replaces every extra selection the field had.
    edit_.setExtraSelections(marks);
}

std::optional<SpellingMarks::WordAt> SpellingMarks::misspeltWordAt(editor::SpellChecker& checker,
                                                                   int position) const {
    const QTextBlock block = edit_.document()->findBlock(position);
    if (!block.isValid())
        return std::nullopt;
    const int offset = position - block.position();
    for (const editor::SpellingWord& word : checker.misspeltWords(block.text())) {
        // The end is included, so a caret just after the last letter still finds the word. A word
        // at 4 with length 5 matches offsets 4 through 9.
        if (offset >= word.start && offset <= word.start + word.length)
            return WordAt{block.position() + word.start, word.length};
    }
    return std::nullopt;
}

void SpellingMarks::replace(const WordAt& word, const QString& with) {
    QTextCursor cursor(edit_.document());
    cursor.setPosition(word.start);
    cursor.setPosition(word.start + word.length, QTextCursor::KeepAnchor);
    // The word's own formatting goes on with the replacement; one undo step.
    cursor.insertText(with);
    MarkVisibleWords();
}

QMenu* SpellingMarks::MenuAt(QPoint pos) {
    // The event's position is in viewport coordinates; the standard menu expects the field's own
    // coordinates.
    QMenu* menu = edit_.createStandardContextMenu(edit_.viewport()->mapToParent(pos));
    menu->setObjectName(component::SpellingMenu);
    editor::SpellChecker* checker = checker_ ? checker_() : nullptr;
    // Without a usable checker, or away from a misspelt word, only the standard menu is shown.
    if (!checker || !checker->available())
        return menu;
    const std::optional<WordAt> word =
        misspeltWordAt(*checker, edit_.cursorForPosition(pos).position());
    if (!word)
        return menu;
    QTextCursor selection(edit_.document());
    selection.setPosition(word->start);
    selection.setPosition(word->start + word->length, QTextCursor::KeepAnchor);
    const QString text = selection.selectedText();

    QList<QAction*> entries;
    const QStringList suggestions = checker->suggestions(text);
    for (const QString& suggestion : suggestions) {
        auto* action = new QAction(suggestion, menu);
        QFont bold = action->font();
        bold.setBold(true);
        action->setFont(bold);
        // The word and the suggestion are copied into the action, which lives only as long as the
        // menu.
        connect(action, &QAction::triggered, this,
                [this, w = *word, suggestion] { replace(w, suggestion); });
        entries << action;
    }
    if (suggestions.isEmpty()) {
        auto* none = new QAction(QStringLiteral("No Suggestions"), menu);
        none->setEnabled(false);
        entries << none;
    }
    auto* ignore = new QAction(QStringLiteral("Ignore"), menu);
    connect(ignore, &QAction::triggered, this, [this, checker, text] {
        checker->ignore(text);
        MarkVisibleWords();
    });
    auto* add = new QAction(QStringLiteral("Add to Dictionary"), menu);
    connect(add, &QAction::triggered, this, [this, checker, text] {
        if (const site::Result added = checker->addToDictionary(text); !added && showError_)
            showError_(added.message);
        MarkVisibleWords();
    });
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    entries << separator << ignore << add;
    // The closing separator is added only when there are standard entries after it.
    if (!menu->actions().isEmpty()) {
        auto* last = new QAction(menu);
        last->setSeparator(true);
        entries << last;
    }
    // On an empty menu value(0) is null, and insertActions then appends the entries.
    menu->insertActions(menu->actions().value(0), entries);
    return menu;
}

bool SpellingMarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_.viewport()) {
        if (event->type() == QEvent::ContextMenu) {
            auto* request = static_cast<QContextMenuEvent*>(event);
            // The menu is deleted after exec, together with the actions it owns.
            const std::unique_ptr<QMenu> menu(MenuAt(request->pos()));
            menu->exec(request->globalPos());
            return true;
        }
        // A new size brings other text into sight.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            idle_.start();
    }
    return QObject::eventFilter(watched, event);
}

SpellingMarks* AttachSiteSpellingMarks(QTextEdit& edit, Shell& shell) {
    // Shared by every call of the source. The dictionary folders and languages are read once, when
    // the marks are attached.
    struct SiteChecker {
        QStringList folders = editor::DictionaryFolders();
        QStringList available = editor::AvailableLanguages(folders);
        std::unique_ptr<editor::SpellChecker> checker;
    };
    auto site = std::make_shared<SiteChecker>();
    return new SpellingMarks(
        edit,
        [site, &shell]() -> editor::SpellChecker* {
            const QString language = editor::SiteLanguageOf(shell.state(), site->available);
            // A site without a language gives no checker, and therefore no marks.
            if (language.isEmpty())
                return nullptr;
            // The checker is rebuilt only when the site's language differs from the current
            // checker's; otherwise the same one is reused.
            if (!site->checker || site->checker->language() != language)
                site->checker = std::make_unique<editor::SpellChecker>(
                    language, editor::UserWordListPath(shell.folders().settingsFile),
                    site->folders);
            return site->checker.get();
        },
        [&shell](const QString& message) { shell.ShowError(message); });
}
