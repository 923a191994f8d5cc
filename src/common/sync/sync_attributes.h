#pragma once

#include <string>
#include <vector>

namespace Wallkeep::inline Common2 {

enum class SyncMemberType {
    Simple,
    IntKeyDictionary,
    LongKeyDictionary,
    StrKeyDictionary,
    List,
    Indexer,
    SyncObject,
};

/// One value, or the slots of an `ISqlIndexer`.
enum class SqlParameterType { Simple, Indexer };

/// Marks a field that is kept in step with the client. Like the marks below, it is for the
/// application to read.
struct ClientSyncMemberAttribute {
    SyncMemberType Type = SyncMemberType::Simple;
    int MaxCount = 0;
};

/// Marks a field that is kept in step with the database.
struct DbSyncMemberAttribute {
    SyncMemberType Type = SyncMemberType::Simple;
    int MaxCount = 0;
};

/// Marks a field that is bound as an SQL parameter.
struct SqlParameterAttribute {
    std::string FieldName;
    SqlParameterType Type = SqlParameterType::Simple;
    int MaxCount = 0;
};

/// Marks a type or a field whose objects are rows of a table.
class DbSyncObjectAttribute {
public:
    std::string Table;
    std::string Where;
    bool InsertWhenModify = false;
    std::vector<std::string> KeysArray;

    const std::string& GetKeys() const { return _keys; }
    /// Takes names joined by commas, and also splits them into `KeysArray`, empty pieces included.
    void SetKeys(std::string keys);

private:
    std::string _keys;
};

} // namespace Wallkeep::inline Common2
