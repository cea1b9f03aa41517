#!/usr/bin/env python3
"""Runs clang-tidy over a build folder's translation units: tidy.py BUILD-FOLDER JOBS [PATTERN].

The build compiles each source folder as one unit, so the heavy headers are parsed once a folder. Its commands are
GCC's; the options that only GCC knows are taken out, and its precompiled header is read as text.
"""

import json
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

GCC_ONLY = re.compile(r" (-Winvalid-pch|-fpch-preprocess|-Werror|-fmax-errors=\d+)(?= )")
PRECOMPILED = re.compile(r"(?<= -include )\S*cmake_pch\.hxx")
GENERATED = re.compile("cmake_pch|SourceFolder")
CONFIG = Path(__file__).resolve().parent.parent / ".clang-tidy"


def main(build, jobs, pattern=""):
    units = json.loads((Path(build) / "compile_commands.json").read_text())
    units = [unit for unit in units if not GENERATED.search(unit["file"]) and re.search(pattern, unit["file"])]

    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(int(jobs)) as pool:

        def copy_as_text(header):
            # Beside the original lies GCC's compiled form, which clang would try to load.
            return shutil.copy(header[0], f"{folder}/{header[0].replace('/', '-')}")

        for unit in units:
            unit["command"] = PRECOMPILED.sub(copy_as_text, GCC_ONLY.sub("", unit["command"])) + " -w"
        (Path(folder) / "compile_commands.json").write_text(json.dumps(units))

        def tidy(unit):
            command = ["clang-tidy-16", "--quiet", f"--config-file={CONFIG}", "-p", folder, unit["file"]]
            return subprocess.run(command, capture_output=True, text=True, check=False)

        failed = 0
        for result in pool.map(tidy, units):
            if result.returncode != 0:
                failed += 1
                print(result.stdout or result.stderr, flush=True)

    print(f"clang-tidy: {len(units) - failed} of {len(units)} units are clean")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
