#!/usr/bin/env python3
"""Reads a Mendwick save with nothing but Python's own modules and prints its keys.

usage: read_save.py PREFERENCES_DB PASSWORD [KEY]   (KEY defaults to data_0)
"""
import base64
import io
import sqlite3
import sys
import zipfile


def main():
    database, password = sys.argv[1], sys.argv[2].encode("utf-8")
    key = sys.argv[3] if len(sys.argv) > 3 else "data_0"
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as connection:
        row = connection.execute("SELECT value FROM preferences WHERE key = ?", (key,)).fetchone()
    if row is None:
        sys.exit(f"{key} is missing")
    archive = zipfile.ZipFile(io.BytesIO(base64.b64decode(row[0])))
    for info in archive.infolist():
        value = archive.read(info, pwd=password).decode("utf-8")
        print(f"{info.filename}\t{len(value)}")


if __name__ == "__main__":
    main()
