#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class Shell;

// The choice of the site's language, which its spell checking uses: "Spelling:" and a combo of
// the installed dictionaries by name, the site's own selected (until one is chosen, the one
// of the system's locale). A choice is stored with the site at once, as `tavo language` stores
// it, and chosen is told so the marks follow. Hidden when no dictionary is installed.
class SpellingLanguageBox : public QWidget {
    Q_OBJECT
public:
    SpellingLanguageBox(Shell& shell, std::function<void()> chosen, QWidget* parent);

    // Lists the installed languages again, with the open site's selected.
    void Fill();
    QComboBox* combo() const { return combo_; }

private:
    void choose(int index);

    Shell& shell_;
    std::function<void()> chosen_;
    QComboBox* combo_;
};
