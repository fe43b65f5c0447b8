"""A test's helper server ends with the process that started it. Killed or crashed, a test
process cannot stop its servers itself; one left running would hold the test runner's output
pipe open, and the runner would wait for it until its timeout."""
import os
import threading
import time


def end_with_parent():
    """Ends this process once its parent process is gone (it is then adopted by another).
    A watch on the parent's id, not the kernel's parent-death signal: that one follows the
    thread that started the server, and a test may start one from a thread that ends first.
    Called before the heavy imports, so a parent gone meanwhile is still seen."""
    parent = os.getppid()

    def watch():
        while os.getppid() == parent:
            time.sleep(0.2)
        os._exit(1)

    threading.Thread(target=watch, daemon=True).start()
