#!/usr/bin/env bash
# Installs the Debian packages that building, testing and the demo need. Safe to run again.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config clang-format clang-tidy ccache jq
  libgtest-dev libgmock-dev libbenchmark-dev libpq-dev
  libboost-program-options-dev libncurses-dev
  unixodbc unixodbc-dev odbc-postgresql libsqliteodbc libsqlite3-dev
  postgresql postgresql-client
  openssh-server openssh-client
  time tmux
  python3-yaml # a test's loader reads its YAML control file as the real one does
  ncompress # the Unix load script's compress of renamed files, run by its tests
  wine wine64 wine64-tools
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: missing packages (run as root to install): ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
