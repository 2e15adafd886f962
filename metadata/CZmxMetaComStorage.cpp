/*
 * Reads a table's or view's storage settings from the repository into one record.
 * GetStorageProperties first resets every output field, then reads the table attribute text
 * through ReadTableStorageAttributes, which builds the text in GetTableAttribute. For tables it
 * then queries sizes and options and hands the attributes text to ParseStorageAttributes. The
 * order matters: ParseStorageAttributes sets partitioned from a marker in that text, and only then
 * does GetStorageProperties apply the fact table, database and 'E' rules that can change it.
 */
#include "metadata/CZmxMetaCom.h"
#include "metadata/MetaColumn.h"
#include "metadata/MetadataConnectionSettings.h"
#include "metadata/NameTables.h"
#include "metadata/OptionText.h"
#include "metadata/StorageQueries.h"
#include "metadata/records/structZmxStorageProperties.h"
#include "rdbms/DatabaseType.h"
#include "rdbms/ObjectType.h"

namespace
{
// DB2 and Teradata keep an empty percent-free value as it is.
bool KeepsNullPercentFree(int databaseType)
{
    // Only these two types get -1 for a null percent free; every other type reads a null as
    // whatever Value gives.
    switch (databaseType)
    {
    case Quorvelant::DatabaseDb2:
    case Quorvelant::DatabaseTeradata: return true;
    default: return false;
    }
}

// The comparison is case-sensitive: "TRUE" counts and "true" does not.
bool StartsWithTr(const CString& value)
{
    return value.Left(2) == "TR";
}

int Flag(const CString& text, const char* key)
{
    return HasOptionFlag(text, key) ? 1 : 0;
}
} // namespace

// The second argument is ignored; the result depends only on objKey, objType and databaseType in
// the record.
bool CZmxMetaCom::GetStorageProperties(structZmxStorageProperties& properties, bool /*databaseSpecific*/)
{
    properties.valid = false;
    properties.attributes.Empty();
    properties.postFix.Empty();
    properties.bufferPool.Empty();
    properties.dataBlockSize.Empty();
    properties.indexName.Empty();
    properties.primaryIndexKind.Empty();
    properties.indexColumns.Empty();
    properties.distributionKind.Empty();
    properties.distributionColumns.Empty();
    properties.partitionColumns.Empty();
    properties.partitionFunction.Empty();
    properties.partitionScheme.Empty();
    properties.indexSpace.Empty();
    properties.initialKb = 0;
    properties.nextKb = 0;
    properties.minExtents = 0;
    properties.maxExtents = 0;
    properties.pctIncrease = 0;
    properties.pctFree = 0;
    properties.multiset = false;
    properties.fallback = false;
    properties.indexKey = 0;
    properties.primaryIndex = 0;
    properties.unique = 0;
    // DatabaseLocal is resolved first, since both the percent free rule and AllowsPartitioning
    // need a concrete type.
    if (properties.databaseType == Quorvelant::DatabaseLocal)
        properties.databaseType = GetMetadataConnectionSettings().databaseType;

    // Any object that is neither a view nor a table yields false, with valid left false.
    const bool view = IsViewObjectType(properties.objType);
    if (!view && !IsTableObjectType(properties.objType))
        return false;

    // The attribute text is read for views as well; whether it was found does not change the
    // result.
    ReadTableStorageAttributes(properties.objKey, properties.tableAttributes);
    // Views have no storage row, so they are valid with only their table attributes and the reset
    // defaults.
    if (view)
    {
        properties.valid = true;
        return true;
    }

    const CString sql = BuildStoragePropertiesQuery(properties.objKey, properties.objType);
    // In select order: initial, next, minimum extents, maximum extents, percent increase and
    // percent free.
    MetaIntColumn sizes[6];
    MetaTextColumn postFix(4000);
    MetaTextColumn multiset(1);
    MetaTextColumn fallback(1);
    MetaTextColumn dataBlockSize(24);
    MetaTextColumn attributes(4000);
    MetaTextColumn indexSpace(64);
    MetaTextColumn typeIndicator(1);
    CString type;
    const bool keepsNullPctFree = KeepsNullPercentFree(properties.databaseType);
    const auto bind = [&](SQLHSTMT statement) {
        for (SQLUSMALLINT column = 1; column <= 6; ++column)
            sizes[column - 1].Bind(statement, column);
        postFix.Bind(statement, 7);
        multiset.Bind(statement, 8);
        fallback.Bind(statement, 9);
        dataBlockSize.Bind(statement, 10);
        attributes.Bind(statement, 11);
        indexSpace.Bind(statement, 12);
        typeIndicator.Bind(statement, 13);
    };
    const auto onRow = [&] {
        properties.initialKb = sizes[0].Value();
        properties.nextKb = sizes[1].Value();
        properties.minExtents = sizes[2].Value();
        properties.maxExtents = sizes[3].Value();
        properties.pctIncrease = sizes[4].Value();
        // DB2 and Teradata tell "no percent free" apart from 0.
        properties.pctFree = sizes[5].IsNull() && keepsNullPctFree ? -1 : sizes[5].Value();
        properties.multiset = multiset.Text().Left(1) == "Y";
        properties.fallback = fallback.Text().Left(1) == "Y";
        properties.postFix = postFix.Text();
        properties.dataBlockSize = dataBlockSize.Text();
        properties.attributes = attributes.Text();
        properties.indexSpace = indexSpace.Text();
        // The one-character type indicator is kept outside the row for the partitioning decision
        // below.
        type = typeIndicator.Text();
    };
    // A query that succeeds with no row still goes on, leaving the reset sizes and empty texts.
    if (!RunQuery(sql, bind, onRow, "Attempt to find table storage properties has failed!\n",
                  "Attempt to read table storage properties has failed!\n"))
        return false;

    ParseStorageAttributes(properties);

    // Partitioning starts from the "IsPartitioned;" marker. A fact table of type "P" or "Q" turns
    // it on, AllowsPartitioning can then turn it off, and "E" always ends with 0. For example, a
    // fact table of type "Q" on a database that does not allow partitioning ends with 0.
    const bool factTable = properties.objType == Quorvelant::ObjectFactTable;
    bool partitioned = properties.partitioned != 0;
    if (factTable && (type == "P" || type == "Q"))
        partitioned = true;
    if (partitioned)
        partitioned = AllowsPartitioning(properties.objType, properties.databaseType);
    if (type == "E")
        partitioned = false;
    properties.partitioned = partitioned ? 1 : 0;

    // Every valid table reports "(None)" as its buffer pool.
    properties.bufferPool = "(None)";
    properties.valid = true;
    return true;
}

// The text is always copied; if no attribute row exists, every other field keeps whatever the
// caller held.
void CZmxMetaCom::ReadTableStorageAttributes(int objectKey, structZmxTableAttributes& attributes)
{
    CString text;
    int found = 0;
    GetTableAttribute(objectKey, text, &found);
    attributes.text = text;
    if (!found)
        return;

    // Dependent values are read only under their flag, so the location, bucket count and skew
    // values keep their prior contents when the flag is off.
    attributes.external = Flag(text, "QvExternal~");
    if (attributes.external)
        attributes.externalLocation = GetCountedOption(text, "QvExtLocn~", CString());
    attributes.clustered = Flag(text, "QvClust~");
    if (attributes.clustered)
        attributes.bucketCount = GetOptionInt(text, "QvClustBuck~", 0);
    attributes.skewed = Flag(text, "QvSkew~");
    if (attributes.skewed)
    {
        attributes.skewValues = GetCountedOption(text, "QvSkewVal~", CString());
        attributes.skewDirectories = Flag(text, "QvSkewDir~");
    }
    // Native is the inverse flag: 1 unless "QvNonNative~" is present.
    attributes.native = HasOptionFlag(text, "QvNonNative~") ? 0 : 1;
    attributes.storeClass = GetCountedOption(text, "QvStoreClass~", CString());
    attributes.storageSerDeProperties = GetCountedOption(text, "QvSCSerDeProp~", CString());
    attributes.fileFormat = GetCountedOption(text, "QvFileForm~", CString());
    attributes.inputFormatClass = GetCountedOption(text, "QvFFInClass~", CString());
    attributes.outputFormatClass = GetCountedOption(text, "QvFFOutClass~", CString());
    attributes.rowDelimiter = GetCountedOption(text, "QvRFDelim~", CString());
    attributes.rowEscape = GetCountedOption(text, "QvRFEsc~", CString());
    attributes.rowNull = GetCountedOption(text, "QvRFNul~", CString());
    attributes.lineDelimiter = GetCountedOption(text, "QvRFLineDel~", CString());
    attributes.rowSerDeName = GetCountedOption(text, "QvRFSerDeName~", CString());
    attributes.rowSerDeProperties = GetCountedOption(text, "QvRFSerDeProp~", CString());
    attributes.rowProperties = GetCountedOption(text, "QvRFRowProp~", CString());
    attributes.storeFormat = GetCountedOption(text, "QvStoreForm~", CString());
    attributes.tabularHidden = Flag(text, "QvTabularHidden~");
    attributes.tabularProcessingType = GetOptionInt(text, "QvTabularProcessingType~", 0);
    attributes.firstRowIsHeader = Flag(text, "QvFirstRowIsHeader~");

    // Numbered name and value pairs, up to the first missing name.
    for (unsigned n = 1;; ++n)
    {
        // With "QvTPN1~" and "QvTPN2~" present, the loop stops at n = 3 even if "QvTPN4~" exists.
        // A repeated name overwrites its earlier value in the map.
        CString nameKey;
        nameKey.Format("QvTPN%u~", n);
        const CString name = GetCountedOption(text, nameKey, CString());
        if (name.IsEmpty())
            break;
        CString valueKey;
        valueKey.Format("QvTPV%u~", n);
        attributes.tableProperties[name] = GetCountedOption(text, valueKey, CString());
    }
}

// The attribute text is stored across five 4000-wide columns and concatenated in order. Each row
// resets the text, so the last row fetched wins, and *found becomes 1 once any row arrives.
bool CZmxMetaCom::GetTableAttribute(int objectKey, CString& text, int* found)
{
    text.Empty();
    *found = 0;
    const CString sql = BuildTableAttributeQuery(objectKey);
    MetaTextColumn parts[5] = {MetaTextColumn(4000), MetaTextColumn(4000), MetaTextColumn(4000), MetaTextColumn(4000),
                               MetaTextColumn(4000)};
    const auto bind = [&](SQLHSTMT statement) {
        for (SQLUSMALLINT column = 1; column <= 5; ++column)
            parts[column - 1].Bind(statement, column);
    };
    const auto onRow = [&] {
        *found = 1;
        text.Empty();
        for (const MetaTextColumn& part : parts)
            text += part.Text();
    };
    return RunQuery(sql, bind, onRow, "Attempt to find Table Attributes has failed!\n",
                    "Attempt to read Table Attributes has failed!\n", true, true);
}

// Each field is reset first and changed only when its key has a non-empty value, so an absent key
// leaves the default. Truth values are read through StartsWithTr, and the compression level is
// read only when datacompression is ZLIB in any case.
void CZmxMetaCom::ParseStorageAttributes(structZmxStorageProperties& properties)
{
    const CString& text = properties.attributes;
    properties.vardecimal = 0;
    properties.isVolatile = 0;
    properties.append = 0;
    properties.compressed = 0;
    properties.indexBuildLog.Empty();
    properties.dataCompression.Empty();
    properties.orientation.Empty();
    properties.sequenceOption.Empty();
    properties.compressionLevel = 0;
    properties.partitioned = text.Find("IsPartitioned;") >= 0 ? 1 : 0;

    CString value = GetOptionText(text, "vardecimal=");
    if (!value.IsEmpty())
        properties.vardecimal = StartsWithTr(value) ? 1 : 0;
    value = GetOptionText(text, "datacompression=");
    if (!value.IsEmpty())
        properties.dataCompression = value;
    value = GetOptionText(text, "compress=");
    if (!value.IsEmpty())
        properties.compressed = StartsWithTr(value) ? 1 : 0;
    if (properties.dataCompression.CompareNoCase("ZLIB") == 0)
    {
        value = GetOptionText(text, "compressionlevel=");
        if (!value.IsEmpty())
            properties.compressionLevel = ParseLeadingInt(value);
    }
    value = GetOptionText(text, "Append=");
    if (!value.IsEmpty())
        properties.append = StartsWithTr(value) ? 1 : 0;
    value = GetOptionText(text, "Volatile=");
    if (!value.IsEmpty())
        properties.isVolatile = StartsWithTr(value) ? 1 : 0;
    value = GetOptionText(text, "orientation=");
    if (!value.IsEmpty())
        properties.orientation = value;

    // These two values are read by fixed width after their keys: 4 characters for the build log
    // and 2 for the sequence option.
    ReadFixedWidthOption(text, "IndexBuildLog=", 4, properties.indexBuildLog, true);
    ReadFixedWidthOption(text, "SeqOption=", 2, properties.sequenceOption, true);
}
