#!/usr/bin/env bash
# Checks the layers: every #include "folder/..." in a folder's sources must name a folder of that folder's
# row below. A folder with a row of its own (DaoLib/types) follows its row, not its parent's. Tests may
# include anything and are not scanned. Prints each offending file:line and exits 1 on any.
set -euo pipefail
cd "$(dirname "$0")/.."

# From the lowest layer up: platform <- OdbcBridgeCommonLib <- OdbcClientLib <- DaoLib/types <- rdbms
# <- scripts <- metadata <- DaoLib (tables and factory) <- loader <- app; the command line sits beside them.
declare -A allowed=(
    [platform]="platform"
    [OdbcBridgeCommonLib]="platform OdbcBridgeCommonLib"
    [OdbcClientLib]="platform OdbcBridgeCommonLib OdbcClientLib"
    [OdbcShmServer]="platform OdbcBridgeCommonLib OdbcClientLib OdbcShmServer"
    [DaoLib/types]="DaoLib/types"
    [rdbms]="platform OdbcBridgeCommonLib OdbcClientLib DaoLib/types rdbms"
    [DaoLib]="platform OdbcBridgeCommonLib OdbcClientLib DaoLib/types rdbms scripts metadata DaoLib"
    [scripts]="platform scripts"
    [metadata]="platform OdbcBridgeCommonLib OdbcClientLib DaoLib/types rdbms scripts metadata"
    [app/commandline]="app/commandline"
    [loader]="platform OdbcBridgeCommonLib OdbcClientLib DaoLib/types rdbms scripts metadata DaoLib app/commandline loader"
    [app]="platform OdbcBridgeCommonLib OdbcClientLib DaoLib/types rdbms scripts metadata app/commandline loader app"
)

# The row of a path: the longest folder of the table that the path lies in; empty when none.
layer_of() {
    local path=$1 best="" folder
    for folder in "${!allowed[@]}"; do
        if [[ $path == "$folder"/* && ${#folder} -gt ${#best} ]]; then
            best=$folder
        fi
    done
    printf '%s' "$best"
}

top_folders=()
for folder in "${!allowed[@]}"; do
    [[ $folder == */* ]] || top_folders+=("$folder")
done

failures=0
while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    included=${BASH_REMATCH[1]}
    # A name without a folder is a file beside the includer; the tree does not use them outside tests.
    [[ $included == */* ]] || continue
    from=$(layer_of "$file")
    to=$(layer_of "$included")
    if [[ -z $to ]]; then
        echo "$file:$line: includes \"$included\", which is in no folder of the include rule"
        failures=$((failures + 1))
    elif [[ " ${allowed[$from]} " != *" $to "* ]]; then
        echo "$file:$line: $from may not include \"$included\" ($to)"
        failures=$((failures + 1))
    fi
done < <(find "${top_folders[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.in' \) \
    -print0 | sort -z | xargs -0 grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' || true)

if ((failures > 0)); then
    echo "$failures include(s) break the layers (tools/check-includes.sh)" >&2
    exit 1
fi
