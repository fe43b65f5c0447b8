#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

class QMenu;
class QTextEdit;
class Shell;
namespace editor {
class SpellChecker;
}

// Misspelt words of a text field under a wavy red line, and the context menu on one of them:
// its suggestions, "Ignore" and "Add to Dictionary". Words are looked up on idle time (a pause
// in typing or scrolling) and only in the text in sight, so typing into a long region costs no
// more than without checking.
class SpellingMarks : public QObject {
    Q_OBJECT
public:
    // The checker of the moment (null: no checking); a failure to say to the person.
    using CheckerSource = std::function<editor::SpellChecker*()>;
    using ErrorSink = std::function<void(const QString& message)>;

    // How long a pause in typing or scrolling is before the words in sight are looked up.
    static constexpr int IdleMs = 400;

    SpellingMarks(QTextEdit& edit, CheckerSource checker, ErrorSink showError);

    // Marks the misspelt words of the text in sight, and only those.
    void MarkVisibleWords();
    // The text field's menu for a right click at pos (viewport coordinates), with the word's
    // entries on top when the word there is misspelt. The caller owns it.
    QMenu* MenuAt(QPoint pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct WordAt {
        int start;
        int length;
    };
    std::optional<WordAt> misspeltWordAt(editor::SpellChecker& checker, int position) const;
    void replace(const WordAt& word, const QString& with);

    QTextEdit& edit_;
    CheckerSource checker_;
    ErrorSink showError_;
    QTimer idle_;
};

// The region editor's marks: the open site's language and the person's word list, the
// checker made again when the site's language changes; failures shown by the shell.
SpellingMarks* AttachSiteSpellingMarks(QTextEdit& edit, Shell& shell);
