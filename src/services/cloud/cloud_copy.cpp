/*
 * Reads, sets aside and uploads the copy of the save in cloud storage. GetCloudData raises
 * _cloudSeen once it has read the cloud; until then CloudSave refuses to upload, and a failed
 * SetAside lowers the flag again. Upload runs on its own after CloudSave returns, and compares
 * time stamps before it writes.
 */
#include "services/cloud/cloud_copy.hpp"

#include "engine/async/time_limit.hpp"

namespace Quorbel::Rerudar::Peristence {
namespace {

namespace Json = Engine::Json;

constexpr auto WaitBeforeFetch = 1000ms;
constexpr auto WaitBeforeUpload = 100ms;
constexpr auto LeastLeadToUpload = 1s;

/// Nothing when the cloud holds no copy. Throws when it holds one that cannot be read.
std::optional<SaveMap> ReadCopy(const Engine::IGameServices& gameServices)
{
    // A missing record and an empty one both count as no copy.
    const std::string text = gameServices.ReadCloud(CloudCopy::CloudKey).value_or("");
    return text.empty() ? std::nullopt : std::optional(Json::Deserialize<SaveMap>(text));
}

// A save without a stamp counts as written now, so a cloud copy without one is not replaced by a
// local save with an earlier stamp.
DateTime UpdateTimeOf(const SaveMap& save)
{
    const auto stamp = save.find(UploadedCloudDate);
    return stamp == save.end() ? Time::Now() : Json::Deserialize<DateTime>(stamp->second);
}

Task<> Upload(Ref<Engine::IGameServices> gameServices, std::shared_ptr<const SaveMap> save)
{
    const bool synchronised = co_await gameServices->Synchronise();
    co_await Delay(WaitBeforeUpload);
    if (!synchronised) {
        co_return;
    }
    try {
        // Read afresh after synchronising, not taken from boot; a copy that cannot be read throws
        // here, before the write.
        const std::optional<SaveMap> copy = ReadCopy(*gameServices);
        // A lead of 2 s uploads; a lead of exactly 1 s does not, and neither does an older save.
        if (!copy || UpdateTimeOf(*save) - UpdateTimeOf(*copy) > LeastLeadToUpload) {
            gameServices->WriteCloud(CloudCopy::CloudKey, Json::Serialize(*save));
        }
    } catch (const std::exception& error) {
        Log::Error("[Cloud]: The cloud copy is left as it is: {}", error.what());
    }
}

struct SetAsideCopy {
    DateTime SetAside;
    SaveMap Copy;

    ENGINE_FIELDS(SetAsideCopy, (), SetAside, Copy)
};

} // namespace

Task<ISaveService::LoadResult<SaveMap>> CloudCopy::GetCloudData()
{
    using Result = ISaveService::LoadResult<SaveMap>;
    const Result none = Result::Error("No Cloud Data");

    _cloudSeen = false;
    const Task<bool> synchronised = _gameServices->Synchronise();
    if (!co_await Engine::EndsWithin(synchronised, GameServicesTimeLimit)) {
        Log::Warning("[Cloud]: The cloud did not answer; this run plays on the local save and uploads nothing");
        co_return none;
    }
    co_await Delay(WaitBeforeFetch);
    if (!synchronised.Result()) {
        Log::Warning("[Cloud]: The cloud could not be read; this run plays on the local save and uploads nothing");
        co_return none;
    }
    try {
        std::optional<SaveMap> copy = ReadCopy(*_gameServices);
        // Reached only when ReadCopy did not throw. Finding no copy therefore allows uploads,
        // while an unreadable one leaves the flag false and blocks them.
        _cloudSeen = true;
        if (copy) {
            co_return Result::Success(std::move(*copy));
        }
    } catch (const std::exception& error) {
        Log::Error("[Cloud]: The cloud copy is unreadable: {}", error.what());
    }
    co_return none;
}

void CloudCopy::SetAside(const SaveMap& copy)
{
    try {
        const std::string text = Json::Serialize(SetAsideCopy{Time::Now(), copy});
        _gameServices->WriteCloud(SetAsideKey, text);
        // Reading back shows whether the record was kept before an upload may replace the main
        // copy; a difference is handled like a failed write.
        if (_gameServices->ReadCloud(SetAsideKey) != text) {
            throw std::runtime_error("it did not read back");
        }
        Log::Warning("[Cloud]: The local save goes on over a cloud copy that also holds progress; that copy is kept "
                     "under '{}'",
                     SetAsideKey);
    } catch (const std::exception& error) {
        _cloudSeen = false;
        Log::Error("[Cloud]: The cloud copy could not be set aside, so this run uploads nothing: {}", error.what());
    }
}

ISaveService::SaveResult CloudCopy::CloudSave(std::shared_ptr<const SaveMap> save)
{
    if (!_cloudSeen || !_gameServices->IsAvailable() || !_gameServices->IsSignedIn()) {
        return ISaveService::SaveResult::Error("Not available services");
    }
    // Success means only that an upload was started; Upload may still leave the cloud copy alone.
    Upload(_gameServices, std::move(save)).Forget();
    return ISaveService::SaveResult::Success();
}

} // namespace Quorbel::Rerudar::Peristence
