#pragma once

class Shell;
class QWidget;

// The page list's Export: the folder dialog "Select a directory", then the site written into
// the chosen folder, then "Done Exporting." or what went wrong. Cancelling does nothing and
// returns false.
bool ExportToChosenFolder(Shell& shell, QWidget* parent);
