// The save lock: four seconds after a page save.
#include "shell/main_window.h"

void TForm1::StartSaveLock() {
    SaveLock = true;
    Timer2->start();
}

void TForm1::Timer2Timer() {
    Timer2->stop();
    SaveLock = false;
    for (ShellScreen* screen : screens_)
        if (screen)
            screen->SaveLockEnded();
}
