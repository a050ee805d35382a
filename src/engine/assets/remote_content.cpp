/*
 * Downloads the files that a remote catalog lists into a cache folder and hands them to the
 * engine. Loading a catalog replaces the entry list; a fetch resolves addresses against that list,
 * starts or joins a download for what the cache lacks and, once these have succeeded, gives the
 * YAML texts to `Content`. Pictures stay on disk until `LoadSprite` decodes them. The coroutines
 * hold `Shared` by shared pointer, so it outlives the `RemoteContent` that started them. Results
 * and failures reach the caller through a `ContentOperation`, whose copies refer to the same
 * operation.
 */
#include "engine/assets/remote_content.hpp"

#include "engine/core/log.hpp"
#include "engine/core/sha256.hpp"
#include "engine/graphics/png_image.hpp"
#include "engine/ports/http.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// In bytes, so 1 MiB; the transfer is refused as soon as it would pass this.
constexpr std::uint64_t LargestCatalog = 1 << 20;
// Temporary files lie in the cache folder beside the entries. `NameFault` refuses parts that begin
// with a dot, so no entry can take such a name.
constexpr std::string_view TemporaryPrefix = ".download-";
constexpr std::string_view TemporarySuffix = ".part";

bool IsYaml(const RemoteEntry& entry)
{
    return entry.name.ends_with(".yaml");
}

/// Why a name may not be used as a path in the cache, if it may not. A name is relative, normalised and plain: its
/// parts are letters, digits, '_', '-' and '.', none begins with a dot, and it ends in .yaml or .png.
std::optional<std::string> NameFault(std::string_view name)
{
    if (name.empty()) {
        return "is empty";
    }
    // Backslash and colon are refused anywhere in the name, because Windows reads them as a
    // separator and a drive mark.
    if (name.front() == '/' || name.find_first_of("\\:") != name.npos) {
        return "is absolute";
    }
    std::size_t start = 0;
    // The `<=` lets a trailing slash show: for "a/" the second round starts at 2, which is the
    // size, and finds an empty part. For "ui/icon.png" the parts end at 2 and 11, and the next
    // start, 12, ends the loop.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") {
            return "holds '..'";
        }
        if (part.empty() || part == ".") {
            return "is not normalised";
        }
        if (part.front() == '.') {
            return "has a part that begins with a dot";
        }
        if (!std::ranges::all_of(part, [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.';
            })) {
            return "has a character other than letters, digits, '_', '-', '.' and '/'";
        }
        start = end + 1;
    }
    if (!name.ends_with(".yaml") && !name.ends_with(".png")) {
        return "is neither a .yaml nor a .png file";
    }
    return std::nullopt;
}

/// Throws at the first fault, naming it.
std::vector<RemoteEntry> ParseCatalog(const std::string& text)
{
    const nlohmann::json catalog = nlohmann::json::parse(text);
    const nlohmann::json& list = catalog.at("entries");
    if (!list.is_array()) {
        throw std::runtime_error("'entries' is not a list");
    }
    std::vector<RemoteEntry> entries;
    std::set<std::string> addresses;
    for (const nlohmann::json& item : list) {
        RemoteEntry entry;
        entry.name = item.at("name").get<std::string>();
        if (const auto fault = NameFault(entry.name)) {
            throw std::runtime_error(fmt::format("the name '{}' {}", entry.name, *fault));
        }
        // The address is the name without its last extension, so "ui/shop.yaml" becomes "ui/shop".
        // A "ui/shop.png" in the same catalog would get the same address and counts as a
        // duplicate.
        entry.address = fs::path(entry.name).replace_extension().generic_string();
        if (!addresses.insert(entry.address).second) {
            throw std::runtime_error(fmt::format("'{}' is listed twice", entry.address));
        }
        entry.labels = item.at("labels").get<std::vector<std::string>>();
        const nlohmann::json& size = item.at("size");
        // A negative number or a fraction is refused here, before `get` could convert it silently.
        if (!size.is_number_unsigned()) {
            throw std::runtime_error(fmt::format("the size of '{}' is not a whole number of bytes", entry.name));
        }
        entry.size = size.get<std::uint64_t>();
        entry.sha256 = item.at("sha256").get<std::string>();
        // The hash is later compared as text with a computed digest, so its letters are brought to
        // one case first.
        std::ranges::transform(entry.sha256, entry.sha256.begin(), [](char c) { return std::tolower(c); });
        if (entry.sha256.size() != 64 || entry.sha256.find_first_not_of("0123456789abcdef") != entry.sha256.npos) {
            throw std::runtime_error(fmt::format("the hash of '{}' is not 64 hexadecimal digits", entry.name));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

/// The catalog's folder, to which its names are relative.
std::string BaseOf(const std::string& url)
{
    // The query goes first because it may hold slashes itself: "pack/list.json?from=a/b" gives
    // "pack/". The last slash stays, so a name can be appended directly. Without any slash,
    // `rfind` gives `npos`, adding 1 wraps to 0, and the base is empty.
    const std::string bare = url.substr(0, url.find_first_of("?#"));
    return bare.substr(0, bare.rfind('/') + 1);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

/// Whether the cache holds the entry whole: the size is cheap to check, the hash less so.
bool LooksCached(const fs::path& file, const RemoteEntry& entry)
{
    std::error_code absent;
    // `file_size` reports an error through `absent` and returns a huge number, so the code is
    // tested last, after both calls.
    return fs::is_regular_file(file, absent) && fs::file_size(file, absent) == entry.size && !absent;
}

bool IsCached(const fs::path& file, const RemoteEntry& entry)
{
    // The size is compared first, so a file of the wrong length is neither read nor hashed.
    // Otherwise the whole file is read into memory.
    const auto bytes = LooksCached(file, entry) ? ReadBytes(file) : std::nullopt;
    return bytes && Sha256::Of(*bytes) == entry.sha256;
}

std::string Describe(const HttpOutcome& outcome)
{
    if (outcome.error) {
        return *outcome.error;
    }
    return fmt::format("the server answered {}", outcome.status);
}

} // namespace

// The state that the coroutines and the `RemoteContent` have in common. It lives until the last of
// them lets go, so a coroutine may still use it after the `RemoteContent` is gone.
struct RemoteContent::Shared {
    std::shared_ptr<IHttp> http;
    RemoteContentSettings settings;
    std::string baseUrl;
    std::vector<RemoteEntry> entries;
    // Transfers that have not ended yet, kept so that the destructor can cancel them.
    std::set<HttpTransferId> transfers;
    /// The downloads under way, by name, and the bytes each has received.
    std::map<std::string, std::pair<ContentOperation<>, std::shared_ptr<std::uint64_t>>, std::less<>> downloads;
    /// The YAML files handed to `Content`, by address, with the hash of the text that was handed over.
    std::map<std::string, std::string, std::less<>> provided;
    /// The pictures that content may name, since they were loaded.
    std::set<std::string, std::less<>> pictures;
    // Raised before each download, which gives every temporary file of this object a name of its
    // own.
    std::uint64_t temporaryFiles = 0;

    fs::path CachePath(const RemoteEntry& entry) const { return fs::path(settings.cacheFolder) / entry.name; }

    // The pointer leads into `entries` and is void once a new catalog replaces the list. Code that
    // waits must copy the entry or look it up again.
    const RemoteEntry* Find(std::string_view address) const
    {
        const auto found = std::ranges::find(entries, address, &RemoteEntry::address);
        return found != entries.end() ? &*found : nullptr;
    }
};

namespace {

/// Receives into memory or into a file, whatever the coroutine that waits for the transfer does meanwhile.
struct Reception {
    // The most bytes that may arrive: the listed size for a file, `LargestCatalog` for a catalog.
    std::uint64_t limit = 0;
    std::uint64_t received = 0;
    std::string memory;
    std::ofstream file;
    // Fed only when receiving into a file, chunk by chunk, so the file need not be read again to
    // check its hash.
    Sha256 digest;
    bool toFile = false;
};

/// Runs one GET and gives how it ended; a transfer that was stopped gives nothing.
Task<std::optional<HttpOutcome>> Transfer(std::shared_ptr<RemoteContent::Shared> shared, std::string url,
                                          std::shared_ptr<Reception> reception, std::shared_ptr<std::uint64_t> progress)
{
    // Only the receiver holds the source, so a transfer that is stopped cancels the wait.
    TaskCompletionSource<HttpOutcome> source;
    const Task<HttpOutcome> ending = source.GetTask();
    HttpTransferId id{};
    {
        HttpReceiver receiver{
            .data =
                [reception](std::span<const std::uint8_t> bytes) {
                    // The test comes before anything is stored. With a limit of 100 and 90 bytes
                    // received, a chunk of 20 is refused whole and `received` stays at 90.
                    if (reception->received + bytes.size() > reception->limit) {
                        return false;
                    }
                    reception->received += bytes.size();
                    if (reception->toFile) {
                        reception->file.write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
                        reception->digest.Add(bytes);
                        return static_cast<bool>(reception->file);
                    }
                    reception->memory.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
                    return true;
                },
            .progress = [progress](std::uint64_t received, std::optional<std::uint64_t>) { *progress = received; },
            .done = [source = std::move(source)](const HttpOutcome& outcome) { source.TrySetResult(outcome); },
        };
        id = shared->http->Get(url, shared->settings.timeout, std::move(receiver));
    }
    // The id is known only after `Get` returns. If the transfer ended inside that call, the wait
    // below is over at once and the id is still erased after it was inserted.
    shared->transfers.insert(id);
    std::optional<HttpOutcome> outcome;
    try {
        outcome = co_await ending;
    } catch (const OperationCanceled&) {
        outcome = std::nullopt; // The transfer was stopped.
    }
    shared->transfers.erase(id);
    co_return outcome;
}

// Writes to a temporary file and renames it into place only when status, size and hash are right,
// so a partial file never appears under an entry's name. Each outcome runs through the same
// clean-up at the end, with `error` empty on success.
Task<> Download(std::shared_ptr<RemoteContent::Shared> shared, RemoteEntry entry,
                std::shared_ptr<std::uint64_t> progress, ContentOperation<> operation)
{
    const fs::path folder = shared->settings.cacheFolder;
    const fs::path temporary =
        folder / fmt::format("{}{}{}", TemporaryPrefix, ++shared->temporaryFiles, TemporarySuffix);
    auto reception = std::make_shared<Reception>();
    reception->limit = entry.size;
    reception->toFile = true;
    std::error_code failed;
    fs::create_directories(folder, failed);
    reception->file.open(temporary, std::ios::binary | std::ios::trunc);

    std::string error;
    if (!reception->file) {
        error = fmt::format("cannot write in the cache folder '{}'", folder.string());
    } else {
        const auto outcome = co_await Transfer(shared, shared->baseUrl + entry.name, reception, progress);
        // Closing writes out what the stream still buffers, and Windows may refuse to rename a
        // file that is open.
        reception->file.close();
        if (!outcome) {
            error = "the download was stopped";
        } else if (!outcome->Succeeded()) {
            // The order gives the most telling message: a refused or failed transfer is reported
            // as such and not as a wrong size or hash.
            error = Describe(*outcome);
        } else if (reception->received != entry.size) {
            // Only too few bytes are left to be found here, since the receiver refuses more than
            // `entry.size`.
            error = fmt::format("{} bytes came instead of {}", reception->received, entry.size);
        } else if (reception->digest.Finish() != entry.sha256) {
            error = "its hash is wrong";
        } else {
            // Names may hold folders, as in "ui/icon.png", and a rename does not create them. If
            // this fails, the rename fails too and sets `failed` anew.
            fs::create_directories(shared->CachePath(entry).parent_path(), failed);
            fs::rename(temporary, shared->CachePath(entry), failed);
            if (failed) {
                error = fmt::format("it cannot be put in the cache: {}", failed.message());
            }
        }
    }
    // After a successful rename there is nothing left to remove, and that is no error.
    fs::remove(temporary, failed);
    // Erased before the operation ends, so that code which is woken by the ending and fetches
    // again does not join a finished download.
    shared->downloads.erase(entry.name);
    if (error.empty()) {
        operation.Succeed();
    } else {
        operation.Fail(fmt::format("'{}' did not download: {}", entry.name, error));
    }
}

// Receives the catalog into memory and puts it in force only if it parses whole. A failure of any
// kind leaves the previous catalog usable.
Task<> LoadCatalogFrom(std::shared_ptr<RemoteContent::Shared> shared, std::string url,
                       std::shared_ptr<std::uint64_t> progress, ContentOperation<> operation)
{
    auto reception = std::make_shared<Reception>();
    reception->limit = LargestCatalog;
    const auto outcome = co_await Transfer(shared, url, reception, progress);
    if (!outcome) {
        operation.Fail(fmt::format("the catalog at '{}' did not come: the transfer was stopped", url));
    } else if (!outcome->Succeeded()) {
        operation.Fail(fmt::format("the catalog at '{}' did not come: {}", url, Describe(*outcome)));
    } else {
        try {
            // `ParseCatalog` throws before the assignment, so entries and base URL change together
            // or not at all.
            shared->entries = ParseCatalog(reception->memory);
            shared->baseUrl = BaseOf(url);
            operation.Succeed();
        } catch (const std::exception& error) {
            operation.Fail(fmt::format("the catalog at '{}' is broken: {}", url, error.what()));
        }
    }
}

// Waits for the downloads in turn and hands nothing to `Content` until all have succeeded. The
// first failure in list order ends this fetch, but the other downloads run on and can still fill
// the cache.
Task<> FinishFetch(std::shared_ptr<RemoteContent::Shared> shared, std::vector<RemoteEntry> entries,
                   std::vector<ContentOperation<>> downloads, ContentOperation<> operation)
{
    for (const ContentOperation<>& download : downloads) {
        co_await download.Completion();
        if (download.Status() != ContentStatus::Succeeded) {
            operation.Fail(download.Error());
            co_return;
        }
    }
    try {
        for (const RemoteEntry& entry : entries) {
            // A file that a newer catalog changed is handed over again.
            if (const auto given = shared->provided.find(entry.address);
                !IsYaml(entry) || (given != shared->provided.end() && given->second == entry.sha256)) {
                // Pictures are skipped as well, since `LoadSprite` reads them from the cache.
                continue;
            }
            // The file is read again because it may have been deleted since it was checked or
            // downloaded.
            const auto bytes = ReadBytes(shared->CachePath(entry));
            if (!bytes) {
                throw std::runtime_error(fmt::format("'{}' has left the cache", entry.name));
            }
            Runtime::Get<Content>().Provide(entry.address, std::string(bytes->begin(), bytes->end()), entry.name);
            // Noted only after `Provide` returned, so a file that it rejected with an exception is
            // tried again by the next fetch.
            shared->provided.insert_or_assign(entry.address, entry.sha256);
        }
        operation.Succeed();
    } catch (const std::exception& error) {
        operation.Fail(error.what());
    }
}

// Runs `finish` once the fetch has succeeded and ends `operation` with its result. An exception
// thrown by `finish` becomes the operation's error, which is how the loaders below report a file
// of the wrong kind.
template <class T>
Task<> AfterFetch(ContentOperation<> fetch, ContentOperation<T> operation, std::function<T()> finish)
{
    co_await fetch.Completion();
    if (fetch.Status() != ContentStatus::Succeeded) {
        operation.Fail(fetch.Error());
        co_return;
    }
    try {
        operation.Succeed(finish());
    } catch (const std::exception& error) {
        operation.Fail(error.what());
    }
}

} // namespace

RemoteContent::RemoteContent(std::shared_ptr<IHttp> http, RemoteContentSettings settings)
    : _shared(std::make_shared<Shared>())
{
    _shared->http = std::move(http);
    _shared->settings = std::move(settings);
    // What a run that was stopped mid-download left behind.
    std::error_code absent;
    // Looks only at the top level, where `Download` puts its temporary files. A cache folder that
    // does not exist yet gives an empty range through the error code.
    for (const auto& file : fs::directory_iterator(_shared->settings.cacheFolder, absent)) {
        const std::string name = file.path().filename().string();
        if (name.starts_with(TemporaryPrefix) && name.ends_with(TemporarySuffix)) {
            fs::remove(file.path(), absent);
        }
    }
}

RemoteContent::~RemoteContent()
{
    // The set is emptied before the loop, because cancelling may resume a `Transfer`, which erases
    // its id from the set. On a set that is being walked, that would break the iteration.
    for (const HttpTransferId transfer : std::exchange(_shared->transfers, {})) {
        _shared->http->Cancel(transfer);
    }
}

ContentOperation<> RemoteContent::LoadCatalog(std::string url)
{
    auto progress = std::make_shared<std::uint64_t>(0);
    ContentOperation<> operation;
    LoadCatalogFrom(_shared, std::move(url), std::move(progress), operation).Forget();
    return operation;
}

const std::vector<RemoteEntry>& RemoteContent::Entries() const
{
    return _shared->entries;
}

std::vector<std::string> RemoteContent::WithLabels(const std::vector<std::string>& labels) const
{
    std::vector<std::string> addresses;
    // `all_of` over no labels is true, so without this an empty list would select the whole
    // catalog.
    if (labels.empty()) {
        return addresses;
    }
    for (const RemoteEntry& entry : _shared->entries) {
        if (std::ranges::all_of(labels, [&](const std::string& label) {
                return std::ranges::find(entry.labels, label) != entry.labels.end();
            })) {
            addresses.push_back(entry.address);
        }
    }
    return addresses;
}

// Adds up the entries with this label that the cache lacks, judged by size alone to avoid hashing
// every file. A download under way counts in full until its file is in place.
std::uint64_t RemoteContent::DownloadSize(std::string_view label) const
{
    std::uint64_t size = 0;
    for (const RemoteEntry& entry : _shared->entries) {
        if (std::ranges::find(entry.labels, label) != entry.labels.end() &&
            !LooksCached(_shared->CachePath(entry), entry)) {
            size += entry.size;
        }
    }
    return size;
}

// Resolves all addresses before it starts anything, so an unknown one fails the call without a
// download. Each file is then taken from the cache, joined to a download under way or downloaded
// anew.
ContentOperation<> RemoteContent::Fetch(const std::vector<std::string>& addresses)
{
    std::vector<RemoteEntry> entries;
    for (const std::string& address : addresses) {
        const RemoteEntry* entry = _shared->Find(address);
        if (!entry) {
            return ContentOperation<>::Failed(fmt::format("the remote catalog has no '{}'", address));
        }
        // A copy, because a new catalog may replace the list while the fetch waits.
        entries.push_back(*entry);
    }

    std::vector<ContentOperation<>> downloads;
    std::vector<std::pair<std::shared_ptr<std::uint64_t>, std::uint64_t>> counters;
    for (const RemoteEntry& entry : entries) {
        auto running = _shared->downloads.find(entry.name);
        if (running == _shared->downloads.end()) {
            const fs::path cached = _shared->CachePath(entry);
            if (IsCached(cached, entry)) {
                continue;
            }
            std::error_code absent;
            // What lies there has the wrong size or hash, so it goes before the new file comes.
            fs::remove(cached, absent);
            auto progress = std::make_shared<std::uint64_t>(0);
            ContentOperation<> download;
            // Must be listed before `Download` starts: that erases the name when it ends, which
            // can be before it returns. Listed afterwards, a finished download would stay in the
            // map.
            running = _shared->downloads.emplace(entry.name, std::pair(download, progress)).first;
            Download(_shared, entry, progress, download).Forget();
            // A download that ended at once has erased its map entry, so `running` is no longer
            // valid and must not be read below.
            if (download.IsDone()) {
                downloads.push_back(download);
                continue;
            }
        }
        downloads.push_back(running->second.first);
        counters.emplace_back(running->second.second, entry.size);
    }

    ContentOperation<> operation([counters] {
        std::uint64_t received = 0;
        std::uint64_t total = 0;
        for (const auto& [counter, size] : counters) {
            // Bytes are summed over all files: 300 of 1000 and 1000 of 1000 give 1300 / 2000 =
            // 0.65. Files found in the cache do not count, and with nothing to download the
            // fraction is 0 instead of a division by zero.
            received += std::min(*counter, size);
            total += size;
        }
        return total ? static_cast<double>(received) / static_cast<double>(total) : 0.0;
    });
    FinishFetch(_shared, std::move(entries), std::move(downloads), operation).Forget();
    return operation;
}

ContentOperation<Prefab> RemoteContent::LoadTemplate(std::string address)
{
    ContentOperation<> fetch = Fetch({address});
    ContentOperation<Prefab> operation([fetch] { return fetch.Progress(); });
    AfterFetch<Prefab>(fetch, operation, [address] {
        // The fetch has handed the text to `Content` by now, so the document is found under the
        // same address.
        if (!Prefab::Describes(Runtime::Get<Content>().Document(address))) {
            throw std::runtime_error(fmt::format("'{}' is not a prefab", address));
        }
        return Prefab(address);
    }).Forget();
    return operation;
}

ContentOperation<Sprite> RemoteContent::LoadSprite(std::string address)
{
    ContentOperation<> fetch = Fetch({address});
    ContentOperation<Sprite> operation([fetch] { return fetch.Progress(); });
    AfterFetch<Sprite>(fetch, operation, [shared = _shared, address] {
        // Looked up anew, since the catalog may have changed during the fetch.
        const RemoteEntry* entry = shared->Find(address);
        if (!entry || !entry->name.ends_with(".png")) {
            throw std::runtime_error(fmt::format("'{}' is not a picture", address));
        }
        const auto bytes = ReadBytes(shared->CachePath(*entry));
        auto picture = bytes ? DecodePng(*bytes) : std::nullopt;
        // Also reached when the file could not be read, since `picture` is then empty too.
        if (!picture) {
            throw std::runtime_error(fmt::format("'{}' is not a PNG picture that can be shown", entry->name));
        }
        Sprite sprite = Sprite::FromBitmap(address, std::move(*picture));
        Sprite::Provide(sprite);
        // Lets `Release` withdraw the picture later.
        shared->pictures.insert(address);
        return sprite;
    }).Forget();
    return operation;
}

// Withdraws only what this object has provided; for any other address it does nothing. The cached
// file stays on disk, so a later fetch can hand it over again without a download.
void RemoteContent::Release(const std::string& address)
{
    if (_shared->provided.erase(address)) {
        Runtime::Get<Content>().Withdraw(address);
    }
    if (_shared->pictures.erase(address)) {
        Sprite::Withdraw(address);
    }
}

} // namespace Engine
