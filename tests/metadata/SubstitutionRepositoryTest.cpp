/*
 * Checks, against a repository seeded with demo objects, how the metadata reader fills tokens into
 * text: extended properties, parameters, login values, object and storage names, and the script
 * checks that refuse some values. Each test adds rows through repository->Execute, then calls
 * reader methods and compares the text, the found flag or reader->errorText. Expansion is one
 * left-to-right pass: a parameter value is not searched again, an unknown token stays, and its
 * closing "$" can open the next token. UseFixtureRepository with a missing schema prefix makes the
 * reader's queries fail, which the error tests rely on.
 */
#include "RepositorySuite.h"
#include "metadata/CZmxMetaCom.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/NameTables.h"
#include "metadata/records/structZmxObject.h"
#include "scripts/ScriptValueCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace
{
// Passed as a template argument, so it has to be a named constexpr array; the language does not
// accept a string literal there.
constexpr char SuiteName[] = "substitution";

// Text substitutions on a real PostgreSQL repository, which the reader treats as kind 4.
using SubstitutionRepositoryTest = RepositorySuite<SuiteName>;
} // namespace

// The lookup order is the object itself, its load table's source connection 2, its target 1, the
// same-named script's connection 3, then the same-named procedure's connection 1004. Names match
// without regard to case, as "place", "Ep_Table" and "EP_TABLE" show.
TEST_F(SubstitutionRepositoryTest, ExtendedPropertyComesFromTheFirstOfFivePlaces)
{
    // Object ep_table (target 1 of connection 1) with a load-table row reading from connection 2, a
    // script on connection 3 and a procedure on connection 1004, all of that name; a value in each place.
    repository->Execute(
        "INSERT INTO qv_ext_prop_def (epd_key, epd_variable_name) VALUES (1001, 'PLACE');"
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) "
        "  VALUES (1001, 'ep_table', 8, 1);"
        "INSERT INTO qv_load_tab (lt_obj_key, lt_table_name, lt_connect_key) VALUES (1001, 'ep_table', 2);"
        "INSERT INTO qv_scr_header (sh_obj_key, sh_name, sh_connect_key) VALUES (1002, 'EP_TABLE', 3);"
        "INSERT INTO qv_pro_header (ph_obj_key, ph_name, ph_connect_key) VALUES (1003, 'ep_table', 1004);"
        "INSERT INTO qv_ext_prop_value (epv_obj_key, epv_def_key, epv_value) VALUES (1001, 1001, 'object'),"
        "  (2, 1001, 'source'), (1, 1001, 'target'), (3, 1001, 'script'), (1004, 1001, 'procedure');");
    // keyToDrop is the epv_obj_key whose value row goes after the check; the last entry drops key
    // 0, which has no row, and expects an empty value once all five are gone.
    const struct
    {
        int keyToDrop;
        const char* value;
    } places[] = {{1001, "object"}, {2, "source"}, {1, "target"}, {3, "script"}, {1004, "procedure"}, {0, ""}};
    for (const auto& place : places)
    {
        int found = 0;
        EXPECT_EQ(reader->GetExtendedPropertyValue("place", "Ep_Table", &found), place.value);
        // found stays 1 even for the final empty value, so it reports that the variable is
        // defined, not that some place holds a value.
        EXPECT_EQ(found, 1) << place.value;
        // Deleting after the check, not before, is what moves the next iteration one place down
        // the order.
        repository->Execute("DELETE FROM qv_ext_prop_value WHERE epv_def_key = 1001 AND epv_obj_key = "
                            + std::to_string(place.keyToDrop));
    }
    // Starting at 1 shows that the reader writes 0 rather than leaving the flag untouched.
    int found = 1;
    EXPECT_EQ(reader->GetExtendedPropertyValue("undefined", "ep_table", &found), "");
    EXPECT_EQ(found, 0);
    // With no object name the variable name comes back as given and found is 0; none of these
    // lookups sets errorText.
    EXPECT_EQ(reader->GetExtendedPropertyValue("place", "", &found), "place");
    EXPECT_EQ(found, 0);
    EXPECT_EQ(reader->errorText, "");
}

// The value row is keyed 200 and dim_customer expands it, so 200 is the demo dimension's object
// key; LOAD_PRIORITY, DW_REGION and RETENTION come from the demo data.
TEST_F(SubstitutionRepositoryTest, ExtendedPropertyTokensOfADemoObject)
{
    repository->Execute("INSERT INTO qv_ext_prop_def (epd_key, epd_variable_name) VALUES (1011, 'it''s');"
                        "INSERT INTO qv_ext_prop_value (epv_obj_key, epv_def_key, epv_value) "
                        "  VALUES (200, 1011, 'quoted');");
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"no tokens at all", "no tokens at all"},
        {"$ZMX_EXP_LOAD_PRIORITY$ and $ZMX_EXP_load_priority$", "high and high"},
        // Only the warehouse connection of the dimension's target has a value.
        {"[$ZMX_EXP_DW_REGION$]", "[north]"},
        {"[$ZMX_EXP_RETENTION$]", "[]"},
        {"$ZMX_EXP_UNKNOWN$ stays", "$ZMX_EXP_UNKNOWN$ stays"},
        {"open $ZMX_EXP_LOAD_PRIORITY", "open $ZMX_EXP_LOAD_PRIORITY"},
        {"$ZMX_EXP_$", "$ZMX_EXP_$"},
        // The unknown token's closing "$" opens the next one.
        {"$ZMX_EXP_UNKNOWN$ZMX_EXP_LOAD_PRIORITY$", "$ZMX_EXP_UNKNOWNhigh"},
        {"$ZMX_EXP_it's$", "quoted"},
    };
    // Variable names match without regard to case; a defined variable without a value gives an
    // empty string, while an unknown name, a missing closing "$" or an empty name leaves the text
    // as written.
    for (const auto& c : cases)
        EXPECT_EQ(reader->ExpandExtendedPropertyTokens(c.text, "dim_customer"), c.expected) << c.text;

    // The load table takes its source connection's value; without an object name nothing is looked up.
    EXPECT_EQ(reader->ExpandExtendedPropertyTokens("$ZMX_EXP_FILE_ENCODING$", "LOAD_CUSTOMER"), "UTF8");
    EXPECT_EQ(reader->ExpandExtendedPropertyTokens("$ZMX_EXP_LOAD_PRIORITY$", ""), "$ZMX_EXP_LOAD_PRIORITY$");
}

TEST_F(SubstitutionRepositoryTest, ExtendedPropertyOfAnObjectNameWithAQuote)
{
    repository->Execute(
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) "
        "  VALUES (1021, 'o''brien', 8, 1);"
        "INSERT INTO qv_ext_prop_value (epv_obj_key, epv_def_key, epv_value) VALUES (1021, 1, 'urgent');");
    // The stored name is o'brien: "O'Brien" matches it without regard to case, and the quote
    // inside the name does not stop the match. Definition key 1 is the demo LOAD_PRIORITY.
    EXPECT_EQ(reader->ExpandExtendedPropertyTokens("$ZMX_EXP_LOAD_PRIORITY$", "O'Brien"), "urgent");
    // A name that tries to close the literal is only a name: nothing is called that, so the defined
    // variable has no value for it.
    EXPECT_EQ(reader->ExpandExtendedPropertyTokens("$ZMX_EXP_LOAD_PRIORITY$", "x') OR ('1'='1"), "");
}

// Parameter names are matched trimmed and without regard to case, so '  LOAD_DATE ' answers
// $Pload_date$, but the "$P" prefix itself must be upper case. NESTED gives its token text back
// because a value is put in once and not searched again; a NULL value gives an empty string.
TEST_F(SubstitutionRepositoryTest, ParameterTokensExpandInOnePass)
{
    repository->Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES"
                        " ('  LOAD_DATE ', '2026-12-01'), ('b', 'B-VALUE'), ('NULLVAL', NULL), ('it''s', 'quoted'),"
                        " ('NESTED', '$PLOAD_DATE$');");
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"plain text", "plain text"},
        {"day $Pload_date$.", "day 2026-12-01."},
        {"$Punknown$ stays", "$Punknown$ stays"},
        // a is unknown: its closing "$" opens b.
        {"$Pa$Pb$", "$PaB-VALUE"},
        {"no end $Pload_date", "no end $Pload_date"},
        {"$pload_date$", "$pload_date$"},
        {"$PNESTED$", "$PLOAD_DATE$"},
        {"$Pit's$", "quoted"},
        {"[$PNULLVAL$]", "[]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reader->ExpandParameters(c.text), c.expected) << c.text;

    // The asked name is trimmed too: " Load_Date" with a leading blank still finds the row, and a
    // missing name gives an empty string with found set to 0.
    int found = 0;
    EXPECT_EQ(reader->GetParameterValue(" Load_Date", &found), "2026-12-01");
    EXPECT_EQ(found, 1);
    EXPECT_EQ(reader->GetParameterValue("missing", &found), "");
    EXPECT_EQ(found, 0);
}

// The limit applies to the whole expanded text. "$PTEN$" becomes exactly 10 characters and passes.
// "x$PTEN$" would become 11, so the call returns false, leaves the text as it was and names the
// limit in errorText.
TEST_F(SubstitutionRepositoryTest, ParameterExpansionWithinALimit)
{
    repository->Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES"
                        " ('TEN', '0123456789');");
    CString text = "$PTEN$";
    EXPECT_TRUE(reader->ExpandParametersWithLimit(text, 10));
    EXPECT_EQ(text, "0123456789");

    text = "x$PTEN$";
    EXPECT_FALSE(reader->ExpandParametersWithLimit(text, 10));
    EXPECT_EQ(text, "x$PTEN$");
    EXPECT_EQ(reader->errorText, "Parameter substitution would have exceeded 10 characters.");
}

// Names are matched as if trimmed and without regard to case, so ' grp_three ' answers "grp%". The
// map keys keep the stored names with their blanks, and the blank also sorts that key first. A
// NULL value maps to an empty string, and an empty pattern gives an empty map.
TEST_F(SubstitutionRepositoryTest, ParametersLikeAPattern)
{
    repository->Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES"
                        " ('GRP_ONE', '1'), ('GRP_TWO', NULL), (' grp_three ', '3'), ('OTHER', 'x');");
    const std::map<CString, CString> expected = {{" grp_three ", "3"}, {"GRP_ONE", "1"}, {"GRP_TWO", ""}};
    EXPECT_EQ(reader->GetParametersLike("grp%"), expected);
    EXPECT_EQ(reader->errorText, "");
    EXPECT_TRUE(reader->GetParametersLike("").empty());

    // With this prefix the reader's queries name a schema that does not exist, so every read after
    // this fails.
    UseFixtureRepository(repository->DataSource(), "no_such_schema.");
    EXPECT_TRUE(reader->GetParametersLike("grp%").empty());
    // The message is a fixed 40-character head, with its "\n" and blank, followed by the
    // database's own error text. So only the head is compared, and the length must exceed 40.
    EXPECT_EQ(reader->errorText.Left(40), "Attempt to read parameters has failed!\n ");
    EXPECT_GT(reader->errorText.GetLength(), 40);
}

TEST_F(SubstitutionRepositoryTest, LoginValuesAreNeverSearchedForTokens)
{
    repository->Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES"
                        " ('SSH_OPTIONS', '-p 22'), ('SECRET', 'rewritten');");
    CString text = "ssh $PSSH_OPTIONS$ $USER$@$HOST$ -o pw=$PASSWORD$";
    // Parameter tokens are filled by this call too, as $PSSH_OPTIONS$ shows. The password holds
    // $PSECRET$, $HOST$ and $USER$, yet it is put in unchanged.
    ASSERT_TRUE(reader->SubstituteLoginTokens(0, "dwhost", "loader", "a$PSECRET$b$HOST$c$USER$", text));
    EXPECT_EQ(text, "ssh -p 22 loader@dwhost -o pw=a$PSECRET$b$HOST$c$USER$");
}

// With a check, the parameter, user and host values are shown to it as tokens' values; the password never is.
TEST_F(SubstitutionRepositoryTest, LoginSubstitutionShowsItsValuesToACheck)
{
    repository->Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES"
                        " ('PLAIN', 'gw-1.example'), ('OPTS', '-p 22');");
    const struct
    {
        const char* text;
        const char* user;
        const char* refusal;
    } cases[] = {
        {"$PPLAIN$ $USER$@$HOST$ pw=$PASSWORD$", "loader", ""},
        {"x$POPTS$", "loader", "The value of the token $POPTS$ of connection h holds a blank"},
        {"$HOST$ $USER$", "lo;der", "The value of the token $USER$ of connection h holds \";\""},
    };
    // In every case the password holds a blank and ";", yet only the user and parameter values can
    // cause a refusal; the text's own blanks are never checked either.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        Quorvelant::ScriptValueCheck check("connection h", "SSH command");
        check.RefuseShellCharacters("the argument");
        CString text = c.text;
        // A refusal recorded in the check does not make the call return false; the outcome is read
        // from the check afterwards.
        ASSERT_TRUE(reader->SubstituteLoginTokens(0, "h", c.user, "a secret;", text, &check));
        // Only the start of the refusal is compared because the full text goes on. For the passing
        // case that start is empty, so the Passed expectation carries it.
        EXPECT_EQ(check.Refusal().Left(static_cast<int>(std::strlen(c.refusal))), c.refusal);
        EXPECT_EQ(check.Passed(), *c.refusal == '\0');
    }
}

TEST_F(SubstitutionRepositoryTest, LoginSubstitutionRefusesAnOverlongCommand)
{
    repository->Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES"
                        " ('LONG', repeat('x', 3990));");
    const CString original = "$PLONG$ $PASSWORD$";
    CString text = original;
    // The length counts the password in place: 3990 + 1 blank + the 15-character password gives
    // 4006. That is over the 4000 limit, so the call fails and leaves the text unchanged.
    EXPECT_FALSE(reader->SubstituteLoginTokens(0, "h", "u", "secret-password", text));
    EXPECT_EQ(text, original);
    EXPECT_EQ(reader->errorText, "Parameter substitution would have exceeded 4000 characters.");

    text = "$PLONG$ $USER$";
    // With $USER$ instead the result is 3990 + 1 + 1 = 3992 characters, within the limit.
    EXPECT_TRUE(reader->SubstituteLoginTokens(0, "h", "u", "secret-password", text));
    EXPECT_EQ(text.GetLength(), 3992);
}

TEST_F(SubstitutionRepositoryTest, ObjectTypeNamesFromTheRepository)
{
    repository->Execute("UPDATE qv_obj_type SET ot_description = 'Dimension Table' WHERE ot_type_key = 6;"
                        "INSERT INTO qv_obj_type (ot_type_key, ot_description) VALUES (5, ''), (40, 'Forty');");
    // Resetting first keeps names loaded by an earlier test from hiding this load's effect. A
    // repository description replaces the built-in name, and an empty description keeps it.
    ResetObjectTypeNames();
    EXPECT_TRUE(reader->LoadObjectTypeNames());
    EXPECT_EQ(GetObjectTypeName(6), "Dimension Table");
    EXPECT_EQ(GetObjectTypeName(8), "Load Table");
    EXPECT_EQ(GetObjectTypeName(5), "Fact Table"); // empty in the repository: the built-in name
    // Type 40 has a repository row, yet it shows as its number: a row alone does not give a type
    // without a built-in name a name.
    EXPECT_EQ(GetObjectTypeName(40), "40");

    UseFixtureRepository(repository->DataSource(), "no_such_schema.");
    EXPECT_FALSE(reader->LoadObjectTypeNames());
    EXPECT_EQ(reader->errorText, "Attempt to find qv_obj_types has failed!\n");
    // The names are kept outside the reader, so they are reset again to leave built-in names for
    // later tests.
    ResetObjectTypeNames();
}

TEST_F(SubstitutionRepositoryTest, StringSubstitutionsExpandEveryKindOfToken)
{
    repository->Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES"
                        " ('LOAD_DATE', '2026-12-01');");
    structZmxObject object;
    object.name = "dim_customer";
    ASSERT_EQ(reader->FindObject(object, false, false), Found) << reader->errorText;

    CString text = "-- $ZMX_EXP_LOAD_PRIORITY$ priority in region $ZMX_EXP_DW_REGION$ as of $PLOAD_DATE$\n"
                   "INSERT INTO $SCHEMA$.$TABLE$ SELECT * FROM [TABLEOWNER].[load_customer]"
                   " JOIN [Load_Customer] USING (customer_id)\n"
                   "-- $OBJECT$ of [METABASE], $MAXDISPLAYDATA$ rows shown, [TABLEOWNER].[no_such_table]\n"
                   "-- run by $USER$ on $HOST$";
    // Object and bracketed tokens are filled here. [TABLEOWNER].[name] and a bare bracketed name
    // of a known object, in any case, become its schema-qualified stored name, while an unknown
    // name stays bracketed. The login call then fills $USER$ and $HOST$.
    reader->StringSubstitutions(object, text, false);
    ASSERT_TRUE(reader->SubstituteLoginTokens(0, "dwhost", "loader", "pass$Pword$", text));
    EXPECT_EQ(text, "-- high priority in region north as of 2026-12-01\n"
                    "INSERT INTO yvddw.dim_customer SELECT * FROM yvdload.load_customer"
                    " JOIN yvdload.load_customer USING (customer_id)\n"
                    "-- yvddw.dim_customer of yvdmeta, 100 rows shown, [TABLEOWNER].[no_such_table]\n"
                    "-- run by loader on dwhost");
}

// For a script's text every value put in is checked: the first token whose value holds a line end or another
// control character is named with the object, never by its value; a tab passes. Without a check nothing is
// refused, as SQL texts may hold line ends.
TEST_F(SubstitutionRepositoryTest, ScriptSubstitutionsNameTheTokenWhoseValueWouldChangeALine)
{
    repository->Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES"
                        " ('MODE_LF', E'tok\\ntouch m'), ('MODE_TAB', E'a\\tb'), ('MODE_ESC', E'x\\x1b[2J');"
                        "INSERT INTO qv_ext_prop_def (epd_key, epd_variable_name) VALUES (1031, 'NOTE');"
                        "INSERT INTO qv_ext_prop_value (epv_obj_key, epv_def_key, epv_value) "
                        "  VALUES (200, 1031, E'r\\rx');");
    structZmxObject object;
    object.name = "dim_customer";
    ASSERT_EQ(reader->FindObject(object, false, false), Found) << reader->errorText;
    // The copy keeps the found fields but takes a name holding a line end, so its $TABLE$ value
    // carries that character.
    structZmxObject renamed = object;
    renamed.name = "dim\ncustomer";
    const std::string tail = ", which a line of the script cannot hold; the script is not written.";
    // The first offending token in the text is the one named, as the escape-before-line-feed case
    // shows. In the last case the bracketed name is filled without a refusal, and the extended
    // property's carriage return is caught.
    const struct
    {
        const char* text;
        const structZmxObject& owner;
        std::string refusal;
    } cases[] = {
        {"MODE=$PMODE_TAB$ in $TABLE$", object, ""},
        {"MODE=$PMODE_LF$", object,
         "The value of the token $PMODE_LF$ of object dim_customer holds a line end (character 10)" + tail},
        {"echo $PMODE_ESC$ $PMODE_LF$", object,
         "The value of the token $PMODE_ESC$ of object dim_customer holds the control character 27" + tail},
        {"echo $TABLE$", renamed,
         "The value of the token $TABLE$ of object dim\\x0Acustomer holds a line end (character 10)" + tail},
        {"# [TABLEOWNER].[dim_customer] $ZMX_EXP_NOTE$", object,
         "The value of the token $ZMX_EXP_NOTE$ of object dim_customer holds a line end (character 13)" + tail},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The check's label holds the object name. For the renamed object the expected refusal
        // shows the line end as \x0A, so the label is written escaped.
        Quorvelant::ScriptValueCheck check("object " + c.owner.name, "script");
        CString text = c.text;
        reader->StringSubstitutions(c.owner, text, false, &check);
        EXPECT_EQ(check.Refusal(), c.refusal.c_str());
        CString unchecked = c.text;
        reader->StringSubstitutions(c.owner, unchecked, false);
        // The check only reports: the text comes out the same with or without it, even when a
        // refusal is recorded.
        EXPECT_EQ(unchecked, text);
    }
    CString text = "MODE=$PMODE_TAB$";
    // Without a check the tab value goes in as is.
    reader->StringSubstitutions(object, text, false);
    EXPECT_EQ(text, "MODE=a\tb");
}

// Values that each pass may not put a script's line-end marker together, with each other or with the line's
// written text, and the refusal names the tokens of that line.
// Other texts come out as StringSubstitutions makes them, their markers where they were.
TEST_F(SubstitutionRepositoryTest, ScriptSubstitutionsRefuseALineEndMarkerThatValuesPutTogether)
{
    // OPEN ends with the first half of a marker and REST starts with the second half; CLOSE lacks
    // only the closing brace.
    repository->Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES"
                        " ('OPEN', 'n{QV_'), ('REST', 'EOL}touch m'), ('CLOSE', 'x{QV_EOL'), ('MODE', 'fast');");
    structZmxObject object;
    object.name = "dim_customer";
    ASSERT_EQ(reader->FindObject(object, false, false), Found) << reader->errorText;
    const std::string tail = " the line hold \"{QV_EOL}\", which ends a line of the script; the script is not "
                             "written.";
    const struct
    {
        const char* text;
        std::string refusal;
    } cases[] = {
        {"echo $PMODE$ $TABLE${QV_EOL}{QV_EOL}# $POPEN$ half{QV_EOL}echo EOL}{QV_EOL}", ""},
        {"", ""},
        {"echo $PMODE${QV_EOL}# $POPEN$$PREST${QV_EOL}",
         "The tokens $POPEN$, $PREST$ in line 2 of object dim_customer make" + tail},
        {"# {QV_$PREST$ $PMODE$", "The tokens $PREST$, $PMODE$ in line 1 of object dim_customer make" + tail},
        {"echo $PMODE${QV_EOL}# $PCLOSE$}touch m", "The token $PCLOSE$ in line 2 of object dim_customer makes" + tail},
        {"# $POPEN$EOL}touch m", "The token $POPEN$ in line 1 of object dim_customer makes" + tail},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        Quorvelant::ScriptValueCheck check("object dim_customer", "script");
        CString text = c.text;
        reader->ScriptSubstitutions(object, text, check);
        EXPECT_EQ(check.Refusal(), c.refusal.c_str());
        // Only passing texts are compared: the refusal cases say nothing of what the text holds
        // afterwards.
        if (c.refusal.empty())
        {
            CString whole = c.text;
            reader->StringSubstitutions(object, whole, false);
            EXPECT_EQ(text, whole);
        }
    }
}

// Objects on a connection of database type 3 take their tablespace and index space from the
// dimension-table row and $SCHEMA$ from the target's schema, while $FILEGROUP$ is left as written.
TEST_F(SubstitutionRepositoryTest, StorageTokensOfDb2Objects)
{
    repository->Execute(
        "INSERT INTO qv_dbc_connect (dc_obj_key, dc_name, dc_type, dc_db_type_ind) VALUES (1031, 'Db2Target', 'D', 3);"
        "INSERT INTO qv_dbc_target (dt_target_key, dt_connect_key, dt_name, dt_database, dt_schema)"
        " VALUES (1031, 1031, 'db2_target', 'db2dw', 'dbschema');"
        "INSERT INTO qv_obj_object (oo_obj_key, oo_name, oo_type_key, oo_target_key) VALUES"
        " (1031, 'db2_dim', 6, 1031), (1032, 'db2_view', 12, 1031);"
        "INSERT INTO qv_dim_tab (dt_obj_key, dt_table_name, dt_tablespace, dt_indexspace) VALUES"
        " (1031, 'db2_dim', 'ts_dim', 'ix_dim'), (1032, 'db2_view', 'ts_view', 'ix_view');");
    const struct
    {
        const char* name;
        const char* expected;
    } cases[] = {
        {"db2_dim", "ts_dim|ix_dim|$FILEGROUP$|dbschema"},
        // A view has no index space of its own: the token goes.
        {"db2_view", "ts_view||$FILEGROUP$|dbschema"},
    };
    for (const auto& c : cases)
    {
        structZmxObject object;
        object.name = c.name;
        ASSERT_EQ(reader->FindObject(object, false, false), Found) << reader->errorText;
        // Type 3 reaches the object through its target 1031, whose connection row carries
        // dc_db_type_ind 3.
        ASSERT_EQ(object.effectiveDatabaseType, 3);
        CString text = "$TABLESPACE$|$INDEXSPACE$|$FILEGROUP$|$SCHEMA$";
        reader->StringSubstitutions(object, text, false);
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

TEST_F(SubstitutionRepositoryTest, ValuesAreCutToTheirWidthInCharacters)
{
    // The value buffer holds 4,000 characters: two-byte characters fill it whole, a longer value
    // (possible once the column is wider) is cut to 4,000 characters and never inside one.
    repository->Execute("ALTER TABLE dss_parameter ALTER COLUMN dss_parameter_value TYPE text;");
    // 4,000 copies of a two-byte character: 8,000 bytes but 4,000 characters.
    std::string accents;
    for (int i = 0; i < 4000; ++i)
        accents += "\xC3\xA9";
    const std::string letters(4000, 'a');
    // LONGER_ACCENTS adds one more two-byte character and LONGER_LETTERS one more letter, so each
    // is 4,001 characters. SHORT is four characters in five bytes and must come back whole.
    repository->Execute("INSERT INTO dss_parameter (dss_parameter_name, dss_parameter_value) VALUES"
                        " ('ACCENTS', '"
                        + accents + "'), ('LONGER_ACCENTS', '" + accents
                        + "\xC3\xA9'),"
                          " ('LONGER_LETTERS', '"
                        + letters + "b'), ('SHORT', 'caf\xC3\xA9');");
    const struct
    {
        const char* name;
        std::string value;
    } cases[] = {
        {"ACCENTS", accents}, {"LONGER_ACCENTS", accents}, {"LONGER_LETTERS", letters}, {"SHORT", "caf\xC3\xA9"}};
    for (const auto& c : cases)
    {
        int found = 0;
        // str() compares byte for byte, so a cut inside a two-byte character would show here.
        EXPECT_EQ(reader->GetParameterValue(c.name, &found).str(), c.value) << c.name;
        EXPECT_EQ(found, 1) << c.name;
    }
}
