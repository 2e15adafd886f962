# Source this file: starts a throw-away PostgreSQL cluster with the test databases, writes the ODBC data
# sources and exports what the tests read. Call yvd_test_env_stop (or let the EXIT trap do it) to clean up.
#   YVD_TEST_PGPORT   port of the cluster on 127.0.0.1 (user postgres, trust authentication)
#   ODBCSYSINI/ODBCINI the temp odbcinst.ini and odbc.ini
#   YVD_TEST_PASSWORD_USER/YVD_TEST_PASSWORD a login that the cluster checks by password
yvd_tools_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
YVD_TEST_DIR=$(mktemp -d /tmp/yvd-test.XXXXXX)
chmod 755 "$YVD_TEST_DIR"
YVD_TEST_PGPORT=$("$yvd_tools_dir/pg-cluster.sh" start "$YVD_TEST_DIR/pg")
for db in yvdtest yvdsource; do
  psql -h 127.0.0.1 -p "$YVD_TEST_PGPORT" -U postgres -q -c "CREATE DATABASE $db" postgres
done
# The password-checked login of the cluster (see pg-cluster.sh), with a password made for this run.
YVD_TEST_PASSWORD_USER=yvd_password_user
YVD_TEST_PASSWORD=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')
# Given on standard input: an argument would show the password to every local user's process list.
psql -h 127.0.0.1 -p "$YVD_TEST_PGPORT" -U postgres -q -v ON_ERROR_STOP=1 postgres <<SQL
CREATE ROLE $YVD_TEST_PASSWORD_USER LOGIN SUPERUSER PASSWORD '$YVD_TEST_PASSWORD';
SQL
export YVD_TEST_PASSWORD_USER YVD_TEST_PASSWORD
# The fixture repository, loaded once: each test's repository is a copy of this database.
PGHOST=127.0.0.1 PGPORT=$YVD_TEST_PGPORT PGUSER=postgres \
  "$yvd_tools_dir/../tests/fixtures/repository/load-repository.sh" yvdm_template >/dev/null
YVD_TEST_REPOSITORY_TEMPLATE=yvdm_template
export YVD_TEST_REPOSITORY_TEMPLATE
# The demo, for runs by hand: yvdrepo is a copy of the fixture repository (schema yvdmeta), whose load table
# load_customer extracts yvdsource's table customer in key order into $YVD_TEST_DIR/demo.
mkdir -p "$YVD_TEST_DIR/demo"
psql -h 127.0.0.1 -p "$YVD_TEST_PGPORT" -U postgres -q \
  -c "CREATE DATABASE yvdrepo TEMPLATE yvdm_template STRATEGY FILE_COPY" postgres
psql -h 127.0.0.1 -p "$YVD_TEST_PGPORT" -U postgres -X -q -v ON_ERROR_STOP=1 -v work="$YVD_TEST_DIR/demo/" \
  yvdrepo <<'SQL'
ALTER DATABASE yvdrepo SET search_path TO yvdmeta, public;
UPDATE yvdmeta.qv_load_tab SET lt_where_clause = 'ORDER BY customer_id' WHERE lt_obj_key = 100;
UPDATE yvdmeta.qv_dbc_connect SET dc_work_dir = :'work' WHERE dc_obj_key = 2;
SQL
psql -h 127.0.0.1 -p "$YVD_TEST_PGPORT" -U postgres -X -q -v ON_ERROR_STOP=1 \
  -f "$yvd_tools_dir/../tests/fixtures/repository/demo-source.sql" yvdsource
"$yvd_tools_dir/odbc-ini.sh" "$YVD_TEST_DIR/odbc" "$YVD_TEST_PGPORT"
export YVD_TEST_DIR YVD_TEST_PGPORT
export ODBCSYSINI="$YVD_TEST_DIR/odbc" ODBCINI="$YVD_TEST_DIR/odbc/odbc.ini"
# One Wine prefix per test run for the tests that run batch files through Wine's cmd; tools/wine-prefix.sh
# prepares it when the first such test needs it.
export WINEPREFIX="$YVD_TEST_DIR/wine" WINEDEBUG=-all
export PGHOST=127.0.0.1 PGPORT=$YVD_TEST_PGPORT PGUSER=postgres
yvd_test_env_stop() {
  "$yvd_tools_dir/wine-prefix.sh" stop || true
  "$yvd_tools_dir/pg-cluster.sh" stop "$YVD_TEST_DIR/pg" || true
  rm -rf "$YVD_TEST_DIR"
}
trap yvd_test_env_stop EXIT
