#include "ui/password_echo.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace {

// The line edit takes its password character from its style; a style sheet hint does not
// reach it on every platform style, a style of its own does.
class AsteriskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void MaskWithAsterisks(QLineEdit* edit) {
    edit->setEchoMode(QLineEdit::Password);
    if (edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, edit) == '*')
        return;
    auto* style = new AsteriskStyle;
    style->setParent(edit);
    edit->setStyle(style);
}
