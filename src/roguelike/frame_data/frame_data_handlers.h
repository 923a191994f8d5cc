#pragma once

#include <memory>
#include <vector>

#include "base/subscription.h"
#include "common/serialization/message_serializer.h"
#include "models/fight/fight_data.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// Writes the records of one type, from `Init` until it is deleted.
class BaseHandler {
public:
    virtual ~BaseHandler() = default;

    void Init(ISinglePlayerGameLogic& gameLogic, std::vector<Models::FightFrameData>& frames);

protected:
    explicit BaseHandler(Models::FightFrameType frameType) : _frameType(frameType) {}

    /// Records what there is to say at the start, and subscribes to the handler's source.
    virtual Subscription DoInit(ISinglePlayerGameLogic& gameLogic) = 0;

    /// Stamps the record with the frame that is running, or ran last.
    Models::FightFrameData& AddFrame(int userId);

    template <class Payload>
    void AddFrame(int userId, const Payload& data) {
        Bytes bytes = MessageSerializer::Instance().Serialize(data);
        AddFrame(userId).FrameData = std::move(bytes);
    }

private:
    const Models::FightFrameType _frameType;
    std::vector<Models::FightFrameData>* _frames = nullptr;
    Subscription _source;
};

/// One handler of each type, in the order in which they start.
std::vector<std::unique_ptr<BaseHandler>> CreateFrameDataHandlers();

} // namespace Wallkeep::DuruderuzOdov
