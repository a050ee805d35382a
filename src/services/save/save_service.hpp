#pragma once

#include "engine/core/type_name.hpp"
#include "engine/serialization/json/json.hpp"
#include "framework/prelude.hpp"

#include <optional>
#include <string>

namespace Quorbel::Rerudar::Peristence {

/// Keeps values as JSON under keys. Each service owns its keys, which must be on the key list (config/saves) to be read
/// back at the next start. Whatever one frame saves is stored together or not at all.
///
/// Nothing can be saved or loaded before `ActualizeData`, the first step of boot, has ended.
class ISaveService {
public:
    struct SaveResult {
        bool Successful = true;
        std::string ErrorMessage;

        static SaveResult Success() { return {}; }
        static SaveResult Error(std::string message) { return {false, std::move(message)}; }
    };

    template <class T>
    struct LoadResult {
        bool Successful = false;
        std::string ErrorMessage;
        T ResultData{};

        static LoadResult Success(T data) { return {true, {}, std::move(data)}; }
        static LoadResult Error(std::string message) { return {false, std::move(message)}; }
    };

    virtual ~ISaveService() = default;

    virtual bool IsInited() const = 0;
    virtual Task<> ActualizeData() = 0;

    /// The previous version's progress text, as long as it is waiting to be converted.
    virtual std::optional<std::string> IsOldDataNotParsedAsync() const = 0;

    /// Saves and asks for a cloud upload. It has ended when it returns, so a caller need not wait.
    template <class T>
    Task<SaveResult> SaveAsync(std::string key, T data)
    {
        try {
            co_await StoreAndUpload(key, Engine::Json::Serialize(data));
            co_return SaveResult::Success();
        } catch (const std::exception& error) {
            co_return SaveResult::Error(
                fmt::format("Failed serializing {} to entry {} {}", Engine::TypeName<T>(), key, error.what()));
        }
    }

    /// Saves without an upload, for hot paths. The value reaches the cloud with the next `SaveAsync` of any key.
    template <class T>
    void FastSave(const std::string& key, const T& data)
    {
        Store(key, Engine::Json::Serialize(data));
    }

    /// Nothing when the key is missing or its text is unreadable; the log says which.
    template <class T>
    std::optional<T> FastLoad(const std::string& key) const
    {
        try {
            if (const auto text = Find(key)) {
                return Engine::Json::Deserialize<T>(*text);
            }
            Log::Warning("Key '{}' not found", key);
        } catch (const Engine::Json::Error& error) {
            Log::Error("Failed to deserialize key '{}': {}", key, error.what());
        }
        return std::nullopt;
    }

    /// Reads with `read(const Json::Value&, T&)`, which may keep what it can of a damaged text. Nothing only when the
    /// key is missing: a text that is unreadable as a whole gives what `read` had got to, and the log says so. Whoever
    /// writes the key next replaces it.
    template <class T, class Reader>
    std::optional<T> FastLoadWith(const std::string& key, Reader read) const
    {
        const auto text = Find(key);
        if (!text) {
            Log::Warning("Key '{}' not found", key);
            return std::nullopt;
        }
        T value{};
        try {
            read(Engine::Json::Value::Parse(*text), value);
        } catch (const Engine::Json::Error& error) {
            Log::Error("Failed to deserialize key '{}': {}", key, error.what());
        }
        return value;
    }

    /// A map with text keys, read entry by entry: a damaged entry is left out, and the others are kept.
    template <class Map>
    std::optional<Map> FastLoadEach(const std::string& key) const
    {
        return FastLoadWith<Map>(key, [&key](const Engine::Json::Value& json, Map& map) {
            Engine::Json::ReadEach(json, map, [&key](const std::string& name, std::string_view reason) {
                Log::Error("Failed to deserialize '{}' of key '{}': {}", name, key, reason);
            });
        });
    }

    /// Reports a missing or unreadable value in its result, and logs nothing.
    template <class T>
    Task<LoadResult<T>> LoadAsync(std::string key) const
    {
        try {
            co_return LoadResult<T>::Success(Engine::Json::Deserialize<T>(co_await Fetch(key)));
        } catch (const std::exception& error) {
            co_return LoadResult<T>::Error(
                fmt::format("Failed to load {} data. Error: {}", Engine::TypeName<T>(), error.what()));
        }
    }

private:
    friend class SaveServiceDispatcher;

    // The four operations above, on texts. They report a failure by throwing.
    virtual Task<> StoreAndUpload(std::string key, std::string text) = 0;
    virtual void Store(const std::string& key, std::string text) = 0;
    virtual std::optional<std::string> Find(const std::string& key) const = 0;
    virtual Task<std::string> Fetch(std::string key) const = 0;
};

} // namespace Quorbel::Rerudar::Peristence

namespace Quorbel {
using Rerudar::Peristence::ISaveService;
}
