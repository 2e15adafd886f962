#!/usr/bin/env bash
# Checks the layers: every #include "folder/..." in a folder's sources must name a folder of that folder's
# row below. A folder with a row of its own follows its row, not its parent's. Tests may
# include anything and are not scanned. Prints each offending file:line and exits 1 on any.
# One grep over the tree and one awk over its lines: no process per include.
set -euo pipefail
cd "$(dirname "$0")/.."

# From the lowest layer up: platform <- OdbcBridgeCommonLib <- OdbcClientLib <- rdbms
# <- scripts <- metadata <- DaoLib (tables and factory) <- loader <- app; the command line sits beside them.
# One row a folder: the folder, then the folders it may include.
rules='
platform            platform
OdbcBridgeCommonLib platform OdbcBridgeCommonLib
OdbcClientLib       platform OdbcBridgeCommonLib OdbcClientLib
OdbcShmServer       platform OdbcBridgeCommonLib OdbcClientLib OdbcShmServer
rdbms               platform OdbcBridgeCommonLib OdbcClientLib rdbms
DaoLib              platform OdbcBridgeCommonLib OdbcClientLib rdbms scripts metadata DaoLib
scripts             platform scripts
metadata            platform OdbcBridgeCommonLib OdbcClientLib rdbms scripts metadata
commandline         commandline
loader              platform OdbcBridgeCommonLib OdbcClientLib rdbms scripts metadata DaoLib commandline loader
app                 platform OdbcBridgeCommonLib OdbcClientLib rdbms scripts metadata commandline loader app
'
top_folders=$(awk 'NF && $1 !~ /\// { print $1 }' <<<"$rules")

# shellcheck disable=SC2086 # the folder names hold no blanks
find $top_folders -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.in' \) -print0 |
    sort -z | xargs -0 grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
    awk -v rules="$rules" '
    BEGIN {
        count = split(rules, lines, "\n")
        for (i = 1; i <= count; i++) {
            if (split(lines[i], words, " ") == 0)
                continue
            folders[words[1]] = 1
            for (w = 2; w in words; w++)
                allowed[words[1], words[w]] = 1
            delete words
        }
    }
    # The row of a path: the longest folder of the table that the path lies in; empty when none.
    function layer_of(path,    folder, best) {
        best = ""
        for (folder in folders)
            if (index(path, folder "/") == 1 && length(folder) > length(best))
                best = folder
        return best
    }
    {
        file = $0; sub(/:.*/, "", file)
        rest = substr($0, length(file) + 2)
        line = rest; sub(/:.*/, "", line)
        text = substr(rest, length(line) + 2)
        if (!match(text, /#[[:space:]]*include[[:space:]]*"[^"]+"/))
            next
        included = substr(text, RSTART, RLENGTH)
        sub(/^[^"]*"/, "", included); sub(/"$/, "", included)
        # A name without a folder is a file beside the includer; the tree does not use them outside tests.
        if (index(included, "/") == 0)
            next
        from = layer_of(file)
        to = layer_of(included)
        if (to == "") {
            printf "%s:%s: includes \"%s\", which is in no folder of the include rule\n", file, line, included
            failures++
        } else if (!((from, to) in allowed)) {
            printf "%s:%s: %s may not include \"%s\" (%s)\n", file, line, from, included, to
            failures++
        }
    }
    END {
        if (failures > 0) {
            printf "%d include(s) break the layers (tools/check-includes.sh)\n", failures > "/dev/stderr"
            exit 1
        }
    }'
