#!/usr/bin/env bash
# Extract benchmark: yvd's ODBC extract of a PostgreSQL table against psql's \copy and unixODBC's isql over the
# same table and data source. Builds yvd when needed, starts a throw-away PostgreSQL cluster, loads the
# fixture repository and a table of ROWS rows (an integer, a varchar(40), a numeric(12,2) with about 10%
# NULLs, a timestamp), then prints the wall times and ratios, with yvd's extract twice side by side: through
# the default architecture's helper (32) and in process (64), each with its peak memory.
#   tools/benchmark-extract.sh [ROWS]        (default 1000000)
set -euo pipefail
rows=${1:-1000000}
[[ "$rows" =~ ^[0-9]+$ ]] || { echo "usage: benchmark-extract.sh [ROWS]" >&2; exit 2; }
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${YVD_BUILD_DIR:-$root/build}

"$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target yvd >"$build/benchmark-build.log" 2>&1 \
  || { cat "$build/benchmark-build.log" >&2; exit 1; }

source "$root/tools/test-env.sh"
work="$YVD_TEST_DIR/benchmark"
mkdir -p "$work"

echo "Loading the repository and $rows source rows ..."
"$root/tests/fixtures/repository/load-repository.sh" yvdrepo >/dev/null
psql -X -q -v ON_ERROR_STOP=1 -d yvdsource -v rows="$rows" <<'SQL'
CREATE TABLE bench_extract
(
    id      integer,
    label   varchar(40),
    amount  numeric(12,2),
    created timestamp
);
INSERT INTO bench_extract
SELECT i,
       'item ' || substr(md5(i::text), 1, 24),
       CASE WHEN i % 10 = 0 THEN NULL ELSE (i % 1000000) / 100.0 END,
       timestamp '2024-01-01 00:00:00' + i * interval '1 second'
  FROM generate_series(1, :rows) AS i;
ANALYZE bench_extract;
SQL
psql -X -q -v ON_ERROR_STOP=1 -d yvdrepo -v work="$work/" <<'SQL'
SET search_path TO yvdmeta;
-- A source connection reached in process (64-bit data source) and an ordinary target connection.
INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_method, dc_odbc_source, dc_extract_userid, dc_work_dir,
                            dc_attributes, dc_db_type_ind)
VALUES (5000, 'BenchSource', 'O', 'ODBC', 'yvd_source', 'postgres', :'work', 'OdbcDsnArch~=2;64;', 1),
       (5001, 'BenchTarget', 'D', 'ODBC', 'yvd_repo', 'postgres', :'work', 'OdbcDsnArch~=2;64;', 1),
       (5002, 'BenchSource32', 'O', 'ODBC', 'yvd_source', 'postgres', :'work', 'OdbcDsnArch~=2;32;', 1);
INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name, dt_database, dt_work_dir)
VALUES (5000, 5001, 'bench_target', 'yvdrepo', :'work');
-- The same extract twice: bench_extract in process, bench_extract32 through the helper.
INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key)
VALUES (5000, 'bench_extract', 8, 5000), (5002, 'bench_extract32', 8, 5000);
INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_short_name, lt_type, lt_source_table, lt_from_table,
                         lt_source_columns, lt_connect_key, lt_script_key, lt_procedure_key, lt_transform_ind,
                         lt_file_delimiter)
VALUES (5000, 'bench_extract', 'bench', 'N', 'bench_extract', 'bench_extract', 'id,label,amount,created', 5000, 0, 0,
        'N', '|'),
       (5002, 'bench_extract32', 'bench32', 'N', 'bench_extract', 'bench_extract', 'id,label,amount,created', 5002,
        0, 0, 'N', '|');
INSERT INTO qv_load_col (lc_obj_key, lc_col_key, lc_col_name, lc_data_type, lc_src_table, lc_src_column, lc_order)
SELECT k, c, name, type, 'bench_extract', name, c
  FROM (VALUES (5000), (5002)) AS o(k),
       (VALUES (1, 'id', 'integer'), (2, 'label', 'varchar(40)'), (3, 'amount', 'numeric(12,2)'),
               (4, 'created', 'timestamp')) AS l(c, name, type);
SQL

select="SELECT id,label,amount,created FROM bench_extract"
timed() { # label output-file command...
  local label=$1 out=$2
  shift 2
  /usr/bin/time -f "%e %M" -o "$work/$label.time" "$@" >"$out" 2>"$work/$label.err" \
    || { echo "$label failed:" >&2; cat "$work/$label.err" "$out" >&2; exit 1; }
}

echo "Timing ..."
yvd_run() { # label object
  timed "$1" "$work/$1.out" "$build/bin/yvd" --meta-dsn yvd_repo --meta-dsn-arch 64 --meta-user-name postgres \
    --meta-password unused --meta-schema yvdmeta. --obj-type 8 --obj-key 0 --obj-name "$2" --action Extract \
    --sequence 1 --event-level 3
  head -n 1 "$work/$1.out" | grep -q '^1' || { echo "yvd extract $2 failed:" >&2; cat "$work/$1.out" >&2; exit 1; }
}
yvd_run yvd64 bench_extract
yvd_run yvd32 bench_extract32
timed psql "$work/psql.out" psql -X -q -d yvdsource -c "\\copy ($select) to '$work/psql.csv' csv"
timed isql "$work/isql.csv" sh -c "echo '$select' | isql -b -d, yvd_source postgres unused"

read -r yvd64_seconds yvd64_kb <"$work/yvd64.time"
read -r yvd32_seconds yvd32_kb <"$work/yvd32.time"
read -r psql_seconds _ <"$work/psql.time"
read -r isql_seconds _ <"$work/isql.time"
data_file="$work/zmx_bench_extract_1.dat"
cmp -s "$data_file" "$work/zmx_bench_extract32_1.dat" || { echo "the two architectures' data files differ" >&2; exit 1; }
echo
echo "rows extracted:   $(wc -l <"$data_file") ($(stat -c %s "$data_file") bytes in each data file; the folder goes with the cluster)"
echo "                  architecture 64 (in process)   architecture 32 (helper, the default)"
printf 'yvd Extract:      %6.2f s                      %6.2f s\n' "$yvd64_seconds" "$yvd32_seconds"
# The peak of yvd's own process tree member that grew largest: yvd, or its helper after yvd reaped it.
printf 'yvd peak memory:  %6.1f MB                     %6.1f MB\n' "$(awk -v k="$yvd64_kb" 'BEGIN { print k / 1024 }')" \
  "$(awk -v k="$yvd32_kb" 'BEGIN { print k / 1024 }')"
awk -v a="$yvd32_seconds" -v b="$yvd64_seconds" 'BEGIN { printf "32/64 time:       %6.2f\n", (b > 0 ? a / b : 0) }'
printf 'psql \\copy:       %6.2f s\n' "$psql_seconds"
printf 'isql -b -d,:      %6.2f s\n' "$isql_seconds"
awk -v y="$yvd64_seconds" -v p="$psql_seconds" -v i="$isql_seconds" \
  'BEGIN { printf "yvd(64)/psql:     %6.2f\nyvd(64)/isql:     %6.2f\n", (p > 0 ? y / p : 0), (i > 0 ? y / i : 0) }'
