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

// Run before any file is made in a folder: "yvd_safe_folder FOLDER" returns 1, printing "The folder FOLDER on the
// host is not safe for the run's files: <what> <reason>.", when a user other than the login and root could rename
// or remove an entry that the folder's files depend on: replace a file of the run once made, or point a link on
// the way elsewhere once the folder is judged. It walks the path as named (from the current folder; into each
// link's target, 40 links at most as the kernel follows them): a symbolic link must be the login's or root's, and
// the folder that holds it, or that a ".." goes up to, is judged with each one above it; then the resolved path
// ("cd -P") up to "/". A folder is refused when others may write it without the sticky bit, or its group may,
// unless the login is the only user of that group (a private group under a umask of 002) and no access list ("+")
// widens it; or when it belongs to another user. Mode, owner, group and a link's target come from "ls -ldn",
// which every Unix has, read in the C locale without quoting whatever the login's profile sets (and through
// "command", past the login's aliases and functions); a link whose target cannot be cut from its line exactly is
// refused, and so is a folder whose line is not a folder's. A group's users come from getent, else /etc/group
// and /etc/passwd. What cannot be judged is refused too: a part of the path that does not exist (another user
// could make it in a shared folder before the file is), more links than the kernel follows, a current folder
// that cannot be read, a folder that cannot be entered.
inline constexpr const char* HostSafeFolderFunction =
    "yvd_safe_folder() { YVD_NAMED=$1; YVD_ME=$(command id -u); YVD_BASE=/; YVD_WHY=; "
    "case \"$1\" in /*) ;; *) YVD_BASE=$(command pwd -P 2>/dev/null); case \"$YVD_BASE\" in /*) ;; "
    "*) YVD_BAD='the current folder'; YVD_WHY='cannot be read';; esac;; esac; "
    "YVD_REST=$1; YVD_AT=; YVD_FOR=; YVD_LINK=; YVD_LINKS=0; YVD_DONE=; while [ -z \"$YVD_WHY\" ]; do "
    "if [ -n \"$YVD_AT\" ]; then "
    "YVD_LS=$(LC_ALL=C QUOTING_STYLE=literal command ls -ldn -- \"$YVD_AT\" 2>/dev/null; echo x); "
    "YVD_LS=${YVD_LS%x}; YVD_LS=${YVD_LS%?}; set -f; set -- $YVD_LS; set +f; YVD_BAD=$YVD_AT$YVD_FOR; "
    "if [ -n \"$YVD_LINK\" ]; then YVD_LINK=; YVD_BAD=\"the symbolic link $YVD_AT\"; "
    "YVD_FOR=\", which holds the symbolic link $YVD_AT,\"; case \"$YVD_LS\" in "
    "l*\" $YVD_AT -> \"*) YVD_LS=${YVD_LS#*\" $YVD_AT -> \"}; case \"$YVD_LS\" in /*) YVD_BASE=/;; esac; "
    "YVD_REST=$YVD_LS/$YVD_REST;; *) YVD_WHY='cannot be read';; esac; "
    "else case \"$1\" in d????????[tT]*) ;; "
    "d???????w*|d????w*+*) YVD_WHY='can be written by its group or by others and has no sticky bit';; "
    "d????w*) YVD_WHY=$({ if command -v getent >/dev/null 2>&1; then command getent group \"$4\"; echo :; "
    "command getent passwd; else command cat /etc/group; echo :; command cat /etc/passwd; fi; } 2>/dev/null | "
    "command awk -F: -v g=\"$4\" -v u=\"$YVD_ME\" -v n=\"$(command id -un)\" '$0==\":\"{p=1;next} "
    "p==0&&$3==g{if(f==0)a=$1;f=1;k=split($4,m,\",\");for(i=1;i<=k;i++)if(m[i]==n)s=1;else{if(o==0)w=m[i];o=1}} "
    "p==1&&$4==g{if($3==u)s=1;else{if(o==0)w=$1;o=1}} END{if(f==1&&s==1&&o==0)exit 0; "
    "if(f==0)r=g\", which cannot be read\";else if(o==1)r=a\", which holds another user (\"w\")\"; "
    "else r=a\", which holds no user\"; print \"can be written by its group \"r\", and has no sticky bit\"; exit 1}') "
    "|| YVD_WHY=${YVD_WHY:-can be written by its group or by others and has no sticky bit};; "
    "d*) ;; *) YVD_WHY='cannot be read';; esac; fi; "
    "if [ -z \"$YVD_WHY\" ]; then case \"$3\" in 0|\"$YVD_ME\") ;; *) YVD_WHY='belongs to another user';; esac; fi; "
    "if [ \"$YVD_AT\" = / ]; then YVD_AT=; else YVD_AT=${YVD_AT%/*}; YVD_AT=${YVD_AT:-/}; fi; "
    "elif [ -n \"$YVD_REST\" ]; then case \"$YVD_REST\" in */*) YVD_NEXT=${YVD_REST%%/*}; YVD_REST=${YVD_REST#*/};; "
    "*) YVD_NEXT=$YVD_REST; YVD_REST=;; esac; case \"$YVD_NEXT\" in ''|.) ;; "
    "..) YVD_BASE=${YVD_BASE%/*}; YVD_AT=${YVD_BASE:-/}; YVD_BASE=$YVD_AT; YVD_FOR=;; "
    "*) YVD_AT=${YVD_BASE%/}/$YVD_NEXT; "
    "if [ -h \"$YVD_AT\" ]; then YVD_LINK=1; YVD_LINKS=$((YVD_LINKS+1)); [ \"$YVD_LINKS\" -le 40 ] || "
    "{ YVD_BAD='more than 40 symbolic links'; YVD_WHY='are met on the way'; }; "
    "elif [ -e \"$YVD_AT\" ]; then YVD_BASE=$YVD_AT; YVD_AT=; else YVD_BAD=$YVD_AT; YVD_WHY='does not exist'; fi;; "
    "esac; "
    "elif [ -z \"$YVD_DONE\" ]; then YVD_DONE=1; YVD_FOR=; "
    "YVD_AT=$(CDPATH=; command cd -P -- \"$YVD_NAMED\" 2>/dev/null && command pwd -P 2>/dev/null); "
    "case \"$YVD_AT\" in /*) ;; *) YVD_BAD=$YVD_NAMED; YVD_WHY='cannot be entered';; esac; else return 0; fi; done; "
    "printf '%s\\n' \"The folder $YVD_NAMED on the host is not safe for the run's files: $YVD_BAD $YVD_WHY.\"; "
    "return 1; }";

// Its counterpart for the clean-up: "yvd_remove_files PATH..." removes each name only when it is a regular file
// of this login and not a link, the files the run made, never what stood at a name that yvd_new_file refused.
inline constexpr const char* HostRemoveFilesFunction =
    "yvd_remove_files() { for YVD_FILE in \"$@\"; do "
    "if [ ! -h \"$YVD_FILE\" ] && [ -f \"$YVD_FILE\" ] && [ -O \"$YVD_FILE\" ]; then rm -f \"$YVD_FILE\"; fi; done; }";
} // namespace Quorvelant
