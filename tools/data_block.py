"""Replaces one generated block of a data file, found by its first and last line, or appends the
block when the file has none yet. Shared by the art and font generators in tools/."""
import re


def replace_block(path, first_line, last_line, block):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    pattern = re.compile(re.escape(first_line) + ".*?" + re.escape(last_line) + "\n", re.S)
    if pattern.search(text):
        text = pattern.sub(lambda _: block, text)
    else:
        text = text.rstrip("\n") + "\n\n" + block
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
