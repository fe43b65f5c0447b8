#pragma once

class QLineEdit;

// Masks what is typed in edit with "*", whatever the style's own password character is.
void MaskWithAsterisks(QLineEdit* edit);
