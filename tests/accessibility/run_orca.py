"""Starts Debian's Orca (/usr/bin/orca) as it is, with two changes for a test:
it starts although another Orca of this user runs (tests run side by side,
each on a display and D-Bus session of its own), and its debug log is written
line by line, so that each spoken line can be read as soon as it is said.

Usage: run_orca.py ORCA-ARGUMENTS...
"""
import builtins
import functools
import runpy
import sys

launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
scope = launcher["main"].__globals__
scope["otherOrcas"] = lambda: []
scope["open"] = functools.partial(builtins.open, buffering=1)
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(launcher["main"]())
