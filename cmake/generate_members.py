"""Writes a C++ record with a member for each key of a JSON file, so that a misspelt key does not compile."""

import argparse
import json
from pathlib import Path


def record_body(table, member_type):
    """Numbers keep their value as the member's default. Texts do not: rewording one must not rebuild the app."""
    lines = []
    for key, value in table.items():
        if isinstance(value, dict):
            lines += ["struct " + key.title().replace("_", "") + " {", *record_body(value, member_type), f"}} {key};"]
        elif isinstance(value, str):
            lines.append(f"{member_type} {key};")
        else:
            lines.append(f"{member_type} {key}{{{value}}};")
    lines += ["", "void fields(auto& field)", "{", *(f'    field("{key}", {key});' for key in table), "}"]
    return [f"    {line}".rstrip() for line in lines]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("header", type=Path)
    parser.add_argument("record", help="qualified name of the struct, such as protocol::Groups")
    parser.add_argument("member_type")
    parser.add_argument("include", help="the header that declares the member type")
    args = parser.parse_args()

    table = dict(sorted(json.loads(args.source.read_text(encoding="utf-8")).items()))
    namespace, name = args.record.rsplit("::", 1)
    text = "\n".join([
        f"// Generated from {args.source.name}.",
        "#pragma once\n",
        f"#include <{args.include}>\n",
        f"namespace {namespace} {{\n",
        f"struct {name} {{", *record_body(table, args.member_type), "};\n",
        f"}}  // namespace {namespace}\n",
    ])
    if not args.header.exists() or args.header.read_text() != text:
        args.header.parent.mkdir(parents=True, exist_ok=True)
        args.header.write_text(text)


if __name__ == "__main__":
    main()
