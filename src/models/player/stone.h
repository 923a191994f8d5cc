/*
 * Keeps one stone's id, definition name and quality level, and the state of its pending recombine.
 * The definition and the universal flag are not stored but derived from the name at each call. The
 * setter of the name therefore has to announce them as well.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "models/player/player_record.h"

namespace Wallkeep::Models {

/// An owned stone.
class Stone final : public PlayerRecord {
public:
    /// 0 is no stone.
    std::int64_t GetId() const { return _id; }
    void SetId(std::int64_t value) { Assign(_id, value, {"Id"}); }

    const Text& GetDefineName() const { return _defineName; }
    void SetDefineName(Text value) {
        // The new name is stored before the first event, so a subscriber that reads `StoneDefine`
        // there already gets the new definition.
        Assign(_defineName, std::move(value), {"StoneDefine", "IsUniversal", "DefineName"});
    }
    // Can be null, which `GetQualityLevelItem` allows for.
    std::shared_ptr<const StoneDefine> GetStoneDefine() const;
    bool IsUniversal() const;

    int GetQualityLevel() const { return _qualityLevel; }
    void SetQualityLevel(int value) { Assign(_qualityLevel, value, {"QualityLevel"}); }

    bool GetHasPendingRecombine() const { return _hasPendingRecombine; }
    // The flag and the pending name are independent here: neither setter changes the other.
    void SetHasPendingRecombine(bool value) {
        Assign(_hasPendingRecombine, value, {"HasPendingRecombine"});
    }

    const Text& GetPendingDefineName() const { return _pendingDefineName; }
    void SetPendingDefineName(Text value) {
        Assign(_pendingDefineName, std::move(value), {"PendingDefineName"});
    }

    /// Null when the definition is unknown or has no row for the quality level.
    std::shared_ptr<const StoneQualityLevelItem> GetQualityLevelItem() const;

    static void DescribeFields(FieldTable<Stone>& fields);

private:
    std::int64_t _id = 0;
    Text _defineName;
    int _qualityLevel = 0;
    bool _hasPendingRecombine = false;
    Text _pendingDefineName = "";
};

} // namespace Wallkeep::Models
