# Source this file: starts a throw-away PostgreSQL cluster with the test databases, writes the ODBC data
# sources and exports what the tests read. Call yvd_test_env_stop (or let the EXIT trap do it) to clean up.
#   YVD_TEST_PGPORT   port of the cluster on 127.0.0.1 (user postgres, trust authentication)
#   ODBCSYSINI/ODBCINI the temp odbcinst.ini and odbc.ini
yvd_tools_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
YVD_TEST_DIR=$(mktemp -d /tmp/yvd-test.XXXXXX)
chmod 755 "$YVD_TEST_DIR"
YVD_TEST_PGPORT=$("$yvd_tools_dir/pg-cluster.sh" start "$YVD_TEST_DIR/pg")
for db in yvdtest yvdrepo yvdsource; do
  psql -h 127.0.0.1 -p "$YVD_TEST_PGPORT" -U postgres -q -c "CREATE DATABASE $db" postgres
done
"$yvd_tools_dir/odbc-ini.sh" "$YVD_TEST_DIR/odbc" "$YVD_TEST_PGPORT"
export YVD_TEST_DIR YVD_TEST_PGPORT
export ODBCSYSINI="$YVD_TEST_DIR/odbc" ODBCINI="$YVD_TEST_DIR/odbc/odbc.ini"
export PGHOST=127.0.0.1 PGPORT=$YVD_TEST_PGPORT PGUSER=postgres
yvd_test_env_stop() {
  "$yvd_tools_dir/pg-cluster.sh" stop "$YVD_TEST_DIR/pg" || true
  rm -rf "$YVD_TEST_DIR"
}
trap yvd_test_env_stop EXIT
