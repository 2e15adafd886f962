/*
 * Checks BuildSshArguments, which takes a label, an SSH command line with $NAME$ tokens and a
 * callback that replaces the tokens in the words it is given, and then either fills a vector of
 * arguments or returns false with a refusal text. Each table test runs one case per row and
 * compares the whole vector when the row is accepted, or looks for a phrase in the refusal when it
 * is refused. The second test's callback also reports each token it finds, with its value, to the
 * ScriptValueCheck before replacing it; the first test's callback reports nothing, and its
 * refusals concern only a leading "-" or a control character. The last test shows that a failing
 * callback makes the builder fail without writing any refusal.
 */
#include "loader/SshArguments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::Not;

// The command line is split before its tokens are replaced: a value stays inside its one argument, however it
// looks, and one that would make an argument begin with "-" or hold a control character is refused.
TEST(SshArguments, EachValueStaysInsideTheArgumentItWasWrittenIn)
{
    // One row: a command line, the value put in for $USER$, and either the arguments expected or a
    // phrase of the refusal expected.
    struct Case
    {
        // The command line as written, with quotes and blanks that the builder splits on before
        // any token is replaced.
        const char* line;
        // Text that replaces every $USER$ in a word; it may hold blanks, quotes or a leading "-",
        // which is what the rows probe.
        const char* user;
        // Compared only for accepted rows; refused rows leave it empty.
        std::vector<std::string> arguments;
        // nullptr marks a row that must be accepted; otherwise a phrase that must appear somewhere
        // in the refusal, not the whole text.
        const char* refusal;
    };
    // Row one shows a tab outside quotes separating words and a quoted path with a blank staying
    // one argument; rows two and three keep a blank, a quote and "-oProxyCommand" inside the login
    // word because the split is already done. Row five's "-l$USER$" begins with "-" as written, so
    // "-x" only lengthens it to "-l-x", while in row six the bare "$USER$" would become a word
    // beginning with "-" and is refused. Rows eight and nine refuse a tab and a newline inside the
    // value.
    const Case cases[] = {
        {"ssh -F \"/my cfg/ssh_config\"\t-p 22 $USER$@$HOST$",
         "deploy",
         {"ssh", "-F", "/my cfg/ssh_config", "-p", "22", "deploy@dw1"},
         nullptr},
        {"ssh -l $USER$ $HOST$", "qa -oProxyCommand=/x", {"ssh", "-l", "qa -oProxyCommand=/x", "dw1"}, nullptr},
        {"ssh -l $USER$ $HOST$", "qa\" \"-oProxyCommand=/x", {"ssh", "-l", "qa\" \"-oProxyCommand=/x", "dw1"}, nullptr},
        {"ssh -l $USER$ $HOST$", "", {"ssh", "-l", "", "dw1"}, nullptr},
        // An option as written takes the value into its own word.
        {"ssh -l$USER$ $HOST$", "-x", {"ssh", "-l-x", "dw1"}, nullptr},
        {"ssh -l $USER$ $HOST$", "-oProxyCommand=/x", {}, "its argument $USER$ begin with \"-\""},
        {"ssh $USER$@$HOST$", "-oProxyCommand=/x qa", {}, "its argument $USER$@$HOST$ begin with \"-\""},
        {"ssh -l $USER$ $HOST$", "qa\t-oProxyCommand=/x", {}, "its argument $USER$ hold a control character"},
        {"ssh -l $USER$ $HOST$", "qa\n", {}, "its argument $USER$ hold a control character"},
    };
    for (const Case& c : cases)
    {
        // The callback edits the word in place and returns true so that the builder goes on. It
        // leaves the ScriptValueCheck untouched, so the builder learns nothing here about which
        // values went into the word.
        const auto replace = [&](CString& word, Quorvelant::ScriptValueCheck&) {
            word.Replace("$USER$", c.user);
            // $HOST$ is always "dw1", the destination word in every expected vector.
            word.Replace("$HOST$", "dw1");
            return true;
        };
        // Filled by the builder only on success; refused rows are not checked against it.
        std::vector<std::string> arguments;
        // Left for the builder to write the reason of a refusal into.
        CString refusal;
        // The label "connection dw1" is what refusals use to name the source of a token, as the
        // second test's expected texts show ("$USER$ of connection dw1").
        const bool built = BuildSshArguments("connection dw1", c.line, replace, arguments, refusal);
        if (c.refusal == nullptr)
        {
            // On an unexpected refusal, the streamed text gives the row's line and value next to
            // the builder's reason.
            EXPECT_TRUE(built) << c.line << " / " << c.user << ": " << refusal.GetString();
            EXPECT_EQ(arguments, c.arguments) << c.line << " / " << c.user;
            // An accepted row has no refusal phrase to check, so the refusal checks below are
            // skipped.
            continue;
        }
        EXPECT_FALSE(built) << c.line << " / " << c.user;
        // Only a phrase is matched, so the rest of the refusal's wording may change without
        // breaking these rows.
        EXPECT_THAT(refusal.GetString(), HasSubstr(c.refusal));
        // None of the command lines contains "ProxyCommand", so finding it in a refusal would mean
        // the value itself had been copied into the message.
        EXPECT_THAT(refusal.GetString(), Not(HasSubstr("ProxyCommand")));
    }
}

// Where a shell reads a word (an "-o" argument that is a command or goes into one, every word after the
// destination), a value in it holds only letters, digits and "._-@+=:,/"; elsewhere it is data as before. The
// options themselves are the author's: a value never chooses one. Refusals name the token, never the value.
TEST(SshArguments, AValueWhereAShellReadsItHoldsOnlyPlainCharacters)
{
    // One row: a command line, the value for $Pv$, and either the arguments expected or a phrase
    // of the refusal expected.
    struct Case
    {
        const char* line;
        // Replaces $Pv$; an empty value here means the row is about $USER$, whose value the
        // callback fixes.
        const char* value;
        std::vector<std::string> arguments;
        // nullptr for accepted rows; otherwise a phrase that must appear in the refusal.
        const char* refusal;
    };
    // Holds letters, digits and each of "._-@+=:,/", so the rows that use it show that the whole
    // permitted set passes in a login, a jump host and a word that goes into a command.
    const std::string plain = "gw-1.example.com:22,a@b+c=d/e_F";
    // Worked pairs: "x; y" passes inside "-oSetEnv=X=$Pv$", which no shell reads, but the same
    // kind of text in "env QA_X=$Pv$" after the destination is refused on ";". "ok.1" passes as a
    // later word of "nc" or "python3 relay.py", yet is refused as the first operand of "sh", "env"
    // or "perl". "-x" after "perl -e x --" is data, because "--" ends the options, while
    // "-I/tmp/planted" after "perl -e 'use strict'" would be read as one more option. Quoted or
    // escaped "$(...)" and "`" stay text.
    const Case cases[] = {
        {"ssh -o \"ProxyCommand=/x/proxy $Pv$ %p\" -l qa $HOST$",
         plain.c_str(),
         {"ssh", "-o", "ProxyCommand=/x/proxy " + plain + " %p", "-l", "qa", "dw1"},
         nullptr},
        {"ssh -oSetEnv=X=$Pv$ -p22 qa@$HOST$ env QA_X=ok bash",
         "x; y",
         {"ssh", "-oSetEnv=X=x; y", "-p22", "qa@dw1", "env", "QA_X=ok", "bash"},
         nullptr},
        // The login and the destination, which ssh puts into its commands as %r, %h and %n and into the jump
        // host's command: plain values pass, a list of jump hosts too; written text is the author's.
        {"ssh -J $Pv$ -o ProxyJump=$Pv$ -o \"User $Pv$\" -l$Pv$ $Pv$@$HOST$",
         plain.c_str(),
         {"ssh", "-J", plain, "-o", "ProxyJump=" + plain, "-o", "User " + plain, "-l" + plain, plain + "@dw1"},
         nullptr},
        {"/usr/bin/ssh -F \"/my cfg/x\" -i $Pv$ -o \"User DOM\\qa user\" $HOST$",
         "/home/qa/.ssh/id_x",
         {"/usr/bin/ssh", "-F", "/my cfg/x", "-i", "/home/qa/.ssh/id_x", "-o", "User DOM\\qa user", "dw1"},
         nullptr},
        {"ssh -l $USER$ $HOST$", "", {}, "$USER$ of connection dw1 holds \"\\\", which a shell may read"},
        {"ssh $USER$@$HOST$", "", {}, "holds \"\\\", which a shell may read as its own in the argument $USER$@$HOST$"},
        {"ssh $Pv$", "h%n", {}, "holds \"%\", which a shell may read as its own in the argument $Pv$ "},
        {"ssh -l$Pv$ $HOST$", "q a", {}, "holds a blank"},
        {"ssh -o User=$Pv$ $HOST$", "q'a", {}, "holds \"'\""},
        {"ssh -J $Pv$ $HOST$", "gw;x", {}, "holds \";\""},
        {"ssh -o \"ProxyJump $Pv$\" $HOST$", "gw x", {}, "holds a blank"},
        // A value never chooses what the client runs, loads or reads as its configuration.
        {"$Pv$ -l qa $HOST$", "/tmp/planted", {}, "would choose the program of its argument $Pv$; the client"},
        {"/usr/bin/$Pv$ $HOST$", "ssh", {}, "would choose the program of its argument /usr/bin/$Pv$"},
        {"ssh -F $Pv$ $HOST$", "/tmp/planted", {}, "would choose the file of its argument $Pv$, which the client"},
        {"ssh -vF/home/$Pv$/cfg $HOST$", "qa", {}, "would choose the file of its argument -vF/home/$Pv$/cfg"},
        {"ssh -E $Pv$ $HOST$", "/tmp/log", {}, "would choose the file of its argument $Pv$"},
        {"ssh -I $Pv$ $HOST$", "/tmp/p11.so", {}, "would choose the file of its argument $Pv$"},
        {"ssh -o PKCS11Provider=$Pv$ $HOST$", "/tmp/p11.so", {}, "would choose the file of its argument PKCS11"},
        {"ssh -o \"SecurityKeyProvider $Pv$\" $HOST$", "/tmp/sk.so", {}, "would choose the file of its argument Sec"},
        {"ssh -oxauthlocation=$Pv$ $HOST$", "/tmp/xauth", {}, "would choose the file of its argument -oxauth"},
        {"ssh -o Include=$Pv$ $HOST$", "/tmp/cfg", {}, "would choose the file of its argument Include=$Pv$"},
        // Nor the program that a command of the client, or the remote command, runs: the first word.
        {"ssh -o ProxyCommand=$Pv$ $HOST$", "/tmp/planted", {}, "would choose the program that its argument Proxy"},
        {"ssh -o \"ProxyCommand $Pv$ %h %p\" $HOST$", "/tmp/planted", {}, "would choose the program that its"},
        {"ssh -o \"ProxyCommand= /usr/bin/$Pv$ %h\" $HOST$", "nc", {}, "would choose the program that its"},
        {"ssh -o \"ProxyCommand '/opt/my tools/$Pv$' %h\" $HOST$", "nc", {}, "would choose the program that its"},
        {"ssh -o \"ProxyCommand $Pv$nc %h\" $HOST$", "", {}, "would choose the program that its argument"},
        {"ssh -oPermitLocalCommand=yes -o \"LocalCommand=$Pv$ x\" $HOST$", "/tmp/planted", {}, "choose the program"},
        {"ssh -o \"KnownHostsCommand $Pv$ %k\" $HOST$", "/tmp/planted", {}, "would choose the program that its"},
        {"ssh -o \"RemoteCommand $Pv$\" $HOST$", "/tmp/planted", {}, "would choose the program that its"},
        {"ssh $HOST$ $Pv$ -l", "/tmp/planted", {}, "would choose the program that its argument $Pv$ runs"},
        {"ssh -- $HOST$ $Pv$", "/tmp/planted", {}, "would choose the program that its argument $Pv$ runs"},
        {"ssh -o \"ProxyCommand /usr/bin/nc $Pv$ %p\" -o \"RemoteCommand=/x $Pv$\" $HOST$ /x $Pv$",
         "gw-1",
         {"ssh", "-o", "ProxyCommand /usr/bin/nc gw-1 %p", "-o", "RemoteCommand=/x gw-1", "dw1", "/x", "gw-1"},
         nullptr},
        {"ssh -tt -i $Pv$ $HOST$ true $Pv$ \"&&\" bash",
         "ok.1",
         {"ssh", "-tt", "-i", "ok.1", "dw1", "true", "ok.1", "&&", "bash"},
         nullptr},
        // Nor, behind a shell or a launcher or inside a command substitution, the program that a later word
        // runs; nor the program of a later command. A value in a later word of another command stays data.
        {"ssh -o \"ProxyCommand /usr/bin/env $Pv$\" $HOST$",
         "/tmp/planted",
         {},
         "would be run as a command in its argument ProxyCommand /usr/bin/env $Pv$, after a shell or a launcher "
         "(env); the client is not started."},
        {"ssh -o \"ProxyCommand=/bin/sh $Pv$\" $HOST$", "/tmp/planted", {}, "after a shell or a launcher (sh);"},
        {"ssh -o \"ProxyCommand '/bin/sh' -c $Pv$\" $HOST$", "planted.sh", {}, "after a shell or a launcher (sh);"},
        {"ssh -o \"ProxyCommand nc x 22 | sh $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (sh);"},
        {"ssh -o \"ProxyCommand FOO=1 sh $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (sh);"},
        {"ssh -o \"ProxyCommand nohup $Pv$ %h\" $HOST$", "/tmp/planted", {}, "a launcher (nohup);"},
        {"ssh -o \"ProxyCommand /usr/bin/time -p $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (time);"},
        {"ssh -o \"ProxyCommand $SHELL $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher ($SHELL);"},
        // A program word that bash expands as a pattern or a brace list may name a shell; quoted, it is a name.
        {"ssh -o \"ProxyCommand /bin/[s]h $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (/bin/[s]h);"},
        {"ssh -o \"ProxyCommand=/usr/bin/e[n]v $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (/usr/bin/e[n]v);"},
        {"ssh -o \"ProxyCommand {,/bin/sh} $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher ({,/bin/sh});"},
        {"ssh -o \"ProxyCommand /usr/bin/{e..e}nv $Pv$\" $HOST$", "/tmp/planted", {}, "(/usr/bin/{e..e}nv);"},
        {"ssh -o \"ProxyCommand /bin/s? $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (/bin/s?);"},
        {"ssh -oPermitLocalCommand=yes -o \"LocalCommand /bin/[s]h $Pv$\" $HOST$", "/tmp/planted", {}, "(/bin/[s]h);"},
        {"ssh $HOST$ /bin/da[s]h $Pv$",
         "/tmp/planted",
         {},
         "its argument $Pv$, after a shell or a launcher (/bin/da[s]h)"},
        {"ssh -o \"ProxyCommand '/bin/[s]h' x $Pv$; '/bin/s*' $Pv$; /bin/\\* $Pv$; /x/a{b}c $Pv$\" $HOST$ [ -f $Pv$ ]",
         "ok.1",
         {"ssh", "-o", "ProxyCommand '/bin/[s]h' x ok.1; '/bin/s*' ok.1; /bin/\\* ok.1; /x/a{b}c ok.1", "dw1", "[",
          "-f", "ok.1", "]"},
         nullptr},
        // An interpreter runs its first operand, or the program text of an option: a value may stand in neither,
        // nor in an option; after the script it is data. One after an option's program text is data as long as it
        // is not read as one more option.
        {"ssh -o \"ProxyCommand perl $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (perl);"},
        {"ssh -o \"ProxyCommand /usr/bin/perl -w $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (perl);"},
        {"ssh -o \"ProxyCommand perl5.36.0 $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (perl5.36.0);"},
        {"ssh -o \"ProxyCommand python3 -c $Pv$\" $HOST$", "planted", {}, "a launcher (python3);"},
        {"ssh -o \"ProxyCommand python3 -m $Pv$\" $HOST$", "planted", {}, "a launcher (python3);"},
        {"ssh -o \"ProxyCommand python3 -Wd -X dev $Pv$ %h\" $HOST$", "planted", {}, "a launcher (python3);"},
        {"ssh -o \"ProxyCommand python3.11 $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (python3.11);"},
        {"ssh -o \"ProxyCommand python3 <$Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (python3);"},
        {"ssh -o \"ProxyCommand awk -F: $Pv$\" $HOST$", "planted", {}, "a launcher (awk);"},
        {"ssh -o \"ProxyCommand ruby -I $Pv$ x.rb\" $HOST$", "/tmp/planted", {}, "a launcher (ruby);"},
        {"ssh -o \"ProxyCommand node -e $Pv$\" $HOST$", "planted", {}, "a launcher (node);"},
        {"ssh -o \"ProxyCommand node -pe $Pv$\" $HOST$", "planted", {}, "a launcher (node);"},
        {"ssh -o \"ProxyCommand tclsh -encoding utf-8 $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (tclsh);"},
        {"ssh -o \"ProxyCommand lua -e x=1 $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (lua);"},
        {"ssh -o \"ProxyCommand expect -c x $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (expect);"},
        {"ssh -o \"ProxyCommand perl -Mre -w $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (perl);"},
        {"ssh $HOST$ /usr/bin/php --define x=1 $Pv$", "/tmp/planted", {}, "a launcher (php);"},
        {"ssh -o \"ProxyCommand /usr/bin/python3 relay.py %h $Pv$\" $HOST$",
         "2222",
         {"ssh", "-o", "ProxyCommand /usr/bin/python3 relay.py %h 2222", "dw1"},
         nullptr},
        {"ssh -o \"ProxyCommand awk -f prog.awk $Pv$; python3 -c 'code' $Pv$; perl -e x -w $Pv$\" $HOST$ "
         "python3 -m m $Pv$",
         "ok.1",
         {"ssh", "-o", "ProxyCommand awk -f prog.awk ok.1; python3 -c 'code' ok.1; perl -e x -w ok.1", "dw1", "python3",
          "-m", "m", "ok.1"},
         nullptr},
        {"ssh -o \"ProxyCommand perl -e 'use strict' $Pv$\" $HOST$",
         "-I/tmp/planted",
         {},
         "would make a word of its argument ProxyCommand perl -e 'use strict' $Pv$ begin with \"-\" or vanish, where "
         "an interpreter (perl) would read an option after its program text; the client is not started."},
        {"ssh -o \"ProxyCommand awk -f prog.awk $Pv$\" $HOST$", "-f/tmp/planted", {}, "an interpreter (awk) would"},
        {"ssh -o \"ProxyCommand perl -e x -- $Pv$\" $HOST$",
         "-x",
         {"ssh", "-o", "ProxyCommand perl -e x -- -x", "dw1"},
         nullptr},
        {"ssh $HOST$ perl -e x $Pv$ $Pv$", "", {}, "a word of its argument $Pv$ begin with \"-\" or vanish, where an"},
        {"ssh -o \"KnownHostsCommand /bin/sh $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (sh);"},
        {"ssh -oPermitLocalCommand=yes -o \"LocalCommand exec $Pv$\" $HOST$", "/tmp/planted", {}, "(exec);"},
        {"ssh -o \"RemoteCommand bash $Pv$\" $HOST$", "/tmp/planted", {}, "a launcher (bash);"},
        {"ssh $HOST$ sh $Pv$", "/tmp/planted", {}, "in its argument $Pv$, after a shell or a launcher (sh);"},
        {"ssh $HOST$ sh -c \"$Pv$\"", "/tmp/planted", {}, "in its argument $Pv$, after a shell or a launcher (sh);"},
        {"ssh $HOST$ . $Pv$", "/tmp/planted", {}, "in its argument $Pv$, after a shell or a launcher (.);"},
        {"ssh $HOST$ trap $Pv$ EXIT \"&&\" bash",
         "/tmp/planted",
         {},
         "its argument $Pv$, after a shell or a launcher (trap)"},
        {"ssh $HOST$ env QA_X=$Pv$ bash", "ok.1", {}, "in its argument QA_X=$Pv$, after a shell or a launcher (env)"},
        {"ssh -o \"ProxyCommand /bin/echo $($Pv$)\" $HOST$",
         "/tmp/planted",
         {},
         "would be run as a command in its argument ProxyCommand /bin/echo $($Pv$), inside a command substitution;"},
        {"ssh -o \"ProxyCommand /bin/echo `$Pv$`\" $HOST$", "/tmp/planted", {}, "inside a command substitution;"},
        {"ssh $HOST$ /bin/echo \"$(( $Pv$ ))\"",
         "planted",
         {},
         "its argument $(( $Pv$ )), inside a command substitution;"},
        {"ssh -o \"ProxyCommand nc x | $Pv$\" $HOST$",
         "/tmp/planted",
         {},
         "would choose the program that its argument ProxyCommand nc x | $Pv$ runs;"},
        {"ssh $HOST$ cd / \"&&\" $Pv$", "/tmp/planted", {}, "would choose the program that its argument $Pv$ runs;"},
        {"ssh -o \"ProxyCommand 2>/dev/null $Pv$ %h\" $HOST$", "/tmp/planted", {}, "would choose the program that"},
        {"ssh -o \"ProxyCommand /x/proxy '$($Pv$)' \\`$Pv$\" $HOST$",
         "ok.1",
         {"ssh", "-o", "ProxyCommand /x/proxy '$(ok.1)' \\`ok.1", "dw1"},
         nullptr},
        {"ssh -oPermitLocalCommand=yes -o \"LocalCommand touch $Pv$\" -o \"ProxyCommand nc relay $Pv$\" -o "
         "\"KnownHostsCommand /bin/sh -c 'cat %k'\" $HOST$ echo '$Pv$' \"&&\" sh -c x",
         "ok.1",
         {"ssh", "-oPermitLocalCommand=yes", "-o", "LocalCommand touch ok.1", "-o", "ProxyCommand nc relay ok.1", "-o",
          "KnownHostsCommand /bin/sh -c 'cat %k'", "dw1", "echo", "'ok.1'", "&&", "sh", "-c", "x"},
         nullptr},
        {"ssh -o \"ProxyCommand=/x/proxy $USER$ %p\" $HOST$",
         "",
         {},
         "The value of the token $USER$ of connection dw1 holds \"\\\", which a shell may read as its own in the "
         "argument ProxyCommand=/x/proxy $USER$ %p (a value there holds only letters, digits and \"._-@+=:,/\"); "
         "the SSH command is not written."},
        {"ssh \"-oproxycommand=/x/proxy -p$Pv$\" $HOST$", "a;b", {}, "$Pv$ of connection dw1 holds \";\""},
        {"ssh -vo \"LocalCommand /x $Pv$\" $HOST$", "`id`", {}, "holds \"`\""},
        {"ssh -o \"=RemoteCommand /x $Pv$\" $HOST$", "$(id)", {}, "holds \"$\""},
        {"ssh -o \"KnownHostsCommand /x %k\" -o HostKeyAlias=$Pv$ $HOST$", "h|x", {}, "holds \"|\""},
        {"ssh -o HostName=$Pv$ $HOST$", "h&x", {}, "holds \"&\""},
        {"ssh -o \"ProxyCommand /x %h\" $HOST$ env QA_X=$Pv$ bash",
         "x; touch m;",
         {},
         "holds \";\", which a shell may read as its own in the argument QA_X=$Pv$ "},
        {"ssh $HOST$ -o ConnectTimeout=$Pv$",
         "5 x",
         {},
         "holds a blank, which a shell may read as its own in the argument ConnectTimeout=$Pv$ "},
        {"ssh -- $HOST$ -l $Pv$", "\xc3\xa9", {}, "holds the byte 195"},
        {"ssh -o $Pv$ $HOST$", "ProxyCommand=/x", {}, "would choose the option of its argument $Pv$; the client"},
        {"ssh -o $Pv$ $HOST$", "ConnectTimeout=5", {}, "would choose the option of its argument $Pv$"},
        {"ssh -o \"Proxy$Pv$ /x\" $HOST$", "Command", {}, "would choose the option of its argument Proxy$Pv$ /x"},
        {"ssh -$Pv$ $HOST$", "oProxyCommand=/x", {}, "would choose the option of its argument -$Pv$"},
        {"ssh -t$Pv$ $HOST$", "vv", {}, "would choose the option of its argument -t$Pv$"},
    };
    for (const Case& c : cases)
    {
        // SCOPED_TRACE tags every failed expectation in this iteration with the row's line and
        // value, so the checks below need no streamed context of their own.
        SCOPED_TRACE(std::string(c.line) + " / " + c.value);
        // Unlike the first test's callback, this one reports each token found in the word, with
        // its value, before replacing it, so the builder can tell where inside the argument a
        // value ends up.
        const auto replace = [&](CString& word, Quorvelant::ScriptValueCheck& check) {
            // $USER$ holds a backslash and then a blank, so every row that puts $USER$ where a
            // shell reads it expects a refusal naming the backslash; $HOST$ is plain and never the
            // cause.
            for (const auto& [token, value] :
                 {std::pair<const char*, const char*>{"$USER$", "DOM\\qa user"}, {"$HOST$", "dw1"}, {"$Pv$", c.value}})
            {
                // Only tokens present in this word are reported, so a value is judged against the
                // arguments it actually lands in and not against every word of the line.
                if (word.Find(token) >= 0)
                    check.TokenValue(token, value);
                // The replacement runs for each of the three tokens, whether or not the word held
                // it.
                word.Replace(token, value);
            }
            // Returning true means the word was replaced; the builder's checks then decide
            // acceptance.
            return true;
        };
        std::vector<std::string> arguments;
        CString refusal;
        const bool built = BuildSshArguments("connection dw1", c.line, replace, arguments, refusal);
        if (c.refusal == nullptr)
        {
            // Streams the builder's reason when a row meant to pass was refused.
            EXPECT_TRUE(built) << refusal.GetString();
            // The whole vector must match, so a value that split one word into two, or dropped a
            // word, fails here.
            EXPECT_EQ(arguments, c.arguments);
            continue;
        }
        // A refused row must return false; the vector is not inspected.
        EXPECT_FALSE(built);
        // The phrase pins the kind of refusal: a character a shell may read, a chosen program,
        // file or option, or a value after a shell or launcher.
        EXPECT_THAT(refusal.GetString(), HasSubstr(c.refusal));
        // Every string contains the empty string, so the check that the value is absent is skipped
        // for rows with an empty $Pv$, where $USER$ causes the refusal.
        if (*c.value != '\0')
        {
            // Refusals name the token and the argument as written, never the value put into it.
            EXPECT_THAT(refusal.GetString(), Not(HasSubstr(c.value)));
        }
    }
}

// The callback refuses the first word it is given without changing it.
TEST(SshArguments, AFailedReplacementLeavesItsOwnMessage)
{
    std::vector<std::string> arguments;
    CString refusal;
    // The builder stops at the failed replacement and returns false.
    EXPECT_FALSE(BuildSshArguments(
        "connection dw1", "ssh $Pdest$", [](CString&, Quorvelant::ScriptValueCheck&) { return false; }, arguments,
        refusal));
    // The builder adds no text of its own here, so any message the callback reports elsewhere is
    // the only one.
    EXPECT_TRUE(refusal.IsEmpty());
}
