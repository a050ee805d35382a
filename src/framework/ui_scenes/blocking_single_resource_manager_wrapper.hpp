#pragma once

#include "engine/core/time/time.hpp"
#include "framework/zarnoc/single_resource_manager.hpp"

namespace Quorbel::Rerudar::View::UiScreens {

/// Lets one get or return through at a time: each runs to its very end, or fails, before the next begins.
template <class T>
class BlockingSingleResourceManagerWrapper final
    : public Zarnoc::ISingleResourceManager<T>,
      public std::enable_shared_from_this<BlockingSingleResourceManagerWrapper<T>> {
public:
    explicit BlockingSingleResourceManagerWrapper(std::shared_ptr<Zarnoc::ISingleResourceManager<T>> wrappedManager)
        : _wrappedManager(std::move(wrappedManager))
    {}

    /// Cancels the calls that are waiting, and every later one.
    void Dispose() { _getReturnResourceCancelTokenSource.Cancel(); }

    Task<Ref<T>> GetResourceByType(std::type_index type, Brindlework::Setup<T> resourceSetup) override
    {
        const Subscription lock = co_await GetLock();
        co_return co_await _wrappedManager->GetResourceByType(type, std::move(resourceSetup));
    }

    Task<> ReturnCurrentResource() override
    {
        const Subscription lock = co_await GetLock();
        co_await _wrappedManager->ReturnCurrentResource();
    }

private:
    /// Waits for the lock in slices of 100 ms, each of which ends as soon as the lock is free.
    Task<Subscription> GetLock()
    {
        const CancellationToken token = _getReturnResourceCancelTokenSource.Token();
        token.ThrowIfCancellationRequested();
        while (_getReturnResourceSemaphore) {
            const TimeSpan sliceEnd =
                Engine::Time::SinceStart(Engine::Timeline::Real) + Engine::ToTimeSpan(LockWaitSlice);
            co_await WaitUntil(
                [this, sliceEnd] {
                    return !_getReturnResourceSemaphore || Engine::Time::SinceStart(Engine::Timeline::Real) >= sliceEnd;
                },
                token);
        }
        _getReturnResourceSemaphore = true;
        co_return Subscription([this] { _getReturnResourceSemaphore = false; });
    }

    static constexpr Seconds LockWaitSlice{0.1};

    std::shared_ptr<Zarnoc::ISingleResourceManager<T>> _wrappedManager;
    CancellationTokenSource _getReturnResourceCancelTokenSource;
    bool _getReturnResourceSemaphore = false;
};

} // namespace Quorbel::Rerudar::View::UiScreens
