#pragma once

namespace Quorvelant
{
// The shell function that creates each file a run writes on a Unix host, before anything is written to it, so
// that in a folder that other users of the host can write (a shared temporary folder) no file of theirs and no
// link that they planted receives what the run writes, and no file of theirs is run or read back as the run's.
// "yvd_new_file PATH" creates PATH new and empty (O_EXCL through the shell's noclobber, private under the
// session's umask), after removing a regular file of this login left there by an earlier run. Anything else at
// the name (a symbolic link, a folder, a FIFO, a socket, a device, another user's file) is left as it is: the
// function prints "The file PATH on the host cannot be created new: <reason>." and returns 1. Once created, the
// file is the login's own: in a folder with the sticky bit nobody else can remove or replace it, so the run then
// writes it with a plain ">" redirection.
// One line, POSIX: dash, bash and ksh read it alike, in an interactive session or a script.
inline constexpr const char* HostNewFileFunction =
    "yvd_new_file() { YVD_WHY=; "
    "if [ -h \"$1\" ]; then YVD_WHY='the name is a symbolic link, which is not followed'; "
    "elif [ -d \"$1\" ]; then YVD_WHY='the name is a folder, which is left as it is'; "
    "elif [ -e \"$1\" ]; then "
    "if [ ! -f \"$1\" ]; then YVD_WHY='the name is not a regular file (a FIFO, a socket or a device), which is left "
    "as it is'; "
    "elif [ ! -O \"$1\" ]; then YVD_WHY='the name is a file of another user, which is left as it is'; "
    "else rm -f \"$1\"; fi; fi; "
    "if [ -z \"$YVD_WHY\" ]; then "
    "( set -C; : > \"$1\" ) 2>/dev/null && [ -f \"$1\" ] && [ ! -h \"$1\" ] && [ -O \"$1\" ] && return 0; "
    "YVD_WHY='it could not be created (its folder is missing or cannot be written, or the name was taken "
    "meanwhile)'; fi; "
    "printf '%s\\n' \"The file $1 on the host cannot be created new: $YVD_WHY.\"; return 1; }";

// Run before any file is made in a folder: "yvd_safe_folder FOLDER" walks the folder's resolved path (links
// followed, as "cd -P" takes it) up to "/" and returns 1, printing "The folder FOLDER on the host is not safe for
// the run's files: <folder on the path> <reason>.", when some user other than the login and root could remove or
// rename an entry there, and so replace a file of the run after it was made: a folder that its group or others
// may write without the sticky bit, or a folder of another user. Mode and owner come from "ls -ldn", which every
// Unix has. A folder that cannot be entered is left to yvd_new_file, which names the file it cannot make.
inline constexpr const char* HostSafeFolderFunction =
    "yvd_safe_folder() { YVD_NAMED=$1; YVD_DIR=$(CDPATH= cd -P -- \"$1\" 2>/dev/null && pwd -P) || return 0; "
    "YVD_ME=$(id -u); while :; do set -f; set -- $(ls -ldn -- \"$YVD_DIR\" 2>/dev/null); set +f; YVD_WHY=; "
    "case \"$1\" in ?????w*|????????w*) case \"$1\" in ?????????[tT]*) ;; "
    "*) YVD_WHY='can be written by its group or by others and has no sticky bit';; esac;; esac; "
    "if [ -z \"$YVD_WHY\" ] && [ \"$3\" != 0 ] && [ \"$3\" != \"$YVD_ME\" ]; then "
    "YVD_WHY='belongs to another user'; fi; "
    "if [ -n \"$YVD_WHY\" ]; then printf '%s\\n' "
    "\"The folder $YVD_NAMED on the host is not safe for the run's files: $YVD_DIR $YVD_WHY.\"; return 1; fi; "
    "[ \"$YVD_DIR\" != / ] || return 0; YVD_DIR=${YVD_DIR%/*}; YVD_DIR=${YVD_DIR:-/}; done; }";

// Its counterpart for the clean-up: "yvd_remove_files PATH..." removes each name only when it is a regular file
// of this login and not a link, the files the run made, never what stood at a name that yvd_new_file refused.
inline constexpr const char* HostRemoveFilesFunction =
    "yvd_remove_files() { for YVD_FILE in \"$@\"; do "
    "if [ ! -h \"$YVD_FILE\" ] && [ -f \"$YVD_FILE\" ] && [ -O \"$YVD_FILE\" ]; then rm -f \"$YVD_FILE\"; fi; done; }";
} // namespace Quorvelant
