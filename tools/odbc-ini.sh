#!/usr/bin/env bash
# Writes odbcinst.ini and odbc.ini into DIR for the test and demo data sources. Point ODBCSYSINI and
# ODBCINI at them; nothing under /etc is touched.
#   odbc-ini.sh DIR PGPORT
# Data sources: yvd_pg (database yvdtest), yvd_repo (yvdrepo), yvd_source (yvdsource), yvd_sqlite.
set -euo pipefail
dir=${1:?usage: odbc-ini.sh DIR PGPORT}
port=${2:?usage: odbc-ini.sh DIR PGPORT}
mkdir -p "$dir"
driver_dir=/usr/lib/$(gcc -print-multiarch 2>/dev/null || echo x86_64-linux-gnu)/odbc
cat >"$dir/odbcinst.ini" <<INI
[PostgreSQL Unicode]
Description=PostgreSQL ODBC driver (Unicode)
Driver=$driver_dir/psqlodbcw.so
Setup=$driver_dir/libodbcpsqlS.so

[SQLite3]
Description=SQLite3 ODBC driver
Driver=$driver_dir/libsqlite3odbc.so
Setup=$driver_dir/libsqlite3odbc.so
INI
pg_dsn() {
  cat <<INI
[$1]
Description=$2
Driver=PostgreSQL Unicode
Servername=127.0.0.1
Port=$port
Database=$3
UseDeclareFetch=1
Fetch=10000

INI
}
{
  pg_dsn yvd_pg "Test database" yvdtest
  pg_dsn yvd_repo "Metadata repository" yvdrepo
  pg_dsn yvd_source "Demo source database" yvdsource
  cat <<INI
[yvd_sqlite]
Description=SQLite test database
Driver=SQLite3
Database=$dir/test.sqlite
StepAPI=1
INI
} >"$dir/odbc.ini"
