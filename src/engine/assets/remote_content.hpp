#pragma once

#include "engine/assets/content.hpp"
#include "engine/assets/content_operation.hpp"
#include "engine/assets/content_reference.hpp"
#include "engine/graphics/sprite.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class IHttp;

struct RemoteContentSettings {
    /// Where downloads are kept between runs. Nothing is ever written outside it.
    std::string cacheFolder;
    /// For each transfer, from its start to its last byte.
    TimeSpan timeout = std::chrono::seconds(30);
};

/// One file of a remote catalog.
struct RemoteEntry {
    /// Its path relative to the catalog, and in the cache folder: "skins/hat.yaml".
    std::string name;
    /// The name without its extension, as the game's own content is addressed: "skins/hat".
    std::string address;
    std::vector<std::string> labels;
    std::uint64_t size = 0;
    /// Sixty-four lowercase hexadecimal digits.
    std::string sha256;
};

/// Content that lies on a server, listed by a JSON catalog, and that is downloaded into a cache folder when first
/// loaded. A YAML file then joins the game's content under its address; a PNG file becomes a sprite. A download is
/// written to a temporary file, checked for its size and hash, and only then moved into place, so a file in the cache
/// is always whole. Every failure, of the network or of the server, ends an operation as failed and throws nothing.
/// docs/remote_content.md describes the catalog.
class RemoteContent final {
public:
    RemoteContent(std::shared_ptr<IHttp> http, RemoteContentSettings settings);
    RemoteContent(const RemoteContent&) = delete;
    /// Stops the transfers under way; their operations fail.
    ~RemoteContent();

    /// Fetches the catalog, which replaces the one before only when the whole of it is sound.
    ContentOperation<> LoadCatalog(std::string url);

    const std::vector<RemoteEntry>& Entries() const;

    /// The addresses that carry all of these labels, in the catalog's order. None for an unknown label.
    std::vector<std::string> WithLabels(const std::vector<std::string>& labels) const;

    /// The bytes of the files under the label that are not in the cache yet.
    std::uint64_t DownloadSize(std::string_view label) const;

    /// Makes the files at these addresses ready to load: downloaded if need be, and the YAML ones known to `Content`.
    ContentOperation<> Fetch(const std::vector<std::string>& addresses);

    template <class T>
    ContentOperation<Asset<T>> Load(std::string address)
    {
        ContentOperation<> fetch = Fetch({address});
        ContentOperation<Asset<T>> result([fetch] { return fetch.Progress(); });
        LoadAssets<T>(fetch, {std::move(address)}, {}, result).Forget();
        return result;
    }

    /// Every asset that carries all of these labels.
    template <class T>
    ContentOperation<std::vector<Asset<T>>> LoadLabels(const std::vector<std::string>& labels)
    {
        std::vector<std::string> addresses = WithLabels(labels);
        ContentOperation<> fetch = Fetch(addresses);
        ContentOperation<std::vector<Asset<T>>> result([fetch] { return fetch.Progress(); });
        LoadAssets<T>(fetch, std::move(addresses), result, {}).Forget();
        return result;
    }

    /// A YAML file that describes one object, for `Instantiate`.
    ContentOperation<Prefab> LoadTemplate(std::string address);

    /// A PNG file, decoded. Content loaded after it may name it by its address, as it names any sprite.
    ContentOperation<Sprite> LoadSprite(std::string address);

    /// Has `Content` forget a YAML file that was fetched, or a picture that was loaded. What was loaded from it stays
    /// with its holders, and the file stays in the cache.
    void Release(const std::string& address);

    struct Shared;

private:
    template <class T>
    static Task<> LoadAssets(ContentOperation<> fetch, std::vector<std::string> addresses,
                             std::optional<ContentOperation<std::vector<Asset<T>>>> all,
                             std::optional<ContentOperation<Asset<T>>> one)
    {
        co_await fetch.Completion();
        const auto fail = [&](const std::string& error) {
            if (all) {
                all->Fail(error);
            } else {
                one->Fail(error);
            }
        };
        if (fetch.Status() != ContentStatus::Succeeded) {
            fail(fetch.Error());
            co_return;
        }
        try {
            std::vector<Asset<T>> assets;
            for (const std::string& address : addresses) {
                assets.push_back(Runtime::Get<Content>().Load<T>(address));
            }
            if (all) {
                all->Succeed(std::move(assets));
            } else {
                one->Succeed(std::move(assets.front()));
            }
        } catch (const std::exception& error) {
            fail(error.what());
        }
    }

    std::shared_ptr<Shared> _shared;
};

} // namespace Engine
