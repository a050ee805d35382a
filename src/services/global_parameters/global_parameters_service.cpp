/*
 * Holds named float parameters as observable values, keeps them between configured limits, and
 * runs temporary changes that undo themselves later. A change is clamped and set on its property,
 * whose subscription then writes the record through the save service. A temporary change first
 * stores a reverse action and asks the time service for a timer under the operation id; the
 * timer's end looks the action up by that id and performs it. Boot lays saved values over
 * configured ones, performs or reschedules the pending actions, and only then turns on saving and
 * watching. The installer at the end turns its configured rows into the tables that the service is
 * built with.
 */
#include "services/global_parameters/global_parameters_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/serialization/json/time_text.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/save/save_service.hpp"
#include "services/time/time_service.hpp"

#include <tsl/ordered_map.h>

#include <cmath>
#include <limits>

namespace Quorbel::Rerudar::GlobalParameters {

using ParameterTable = tsl::ordered_map<std::string, float>;

/// Values and pending reverse actions are one record, written as a whole after every change. Nothing is written before
/// boot has read the record, so an early read of a parameter never overwrites what the last run saved, and no change
/// for a span is taken before then, since boot would lose it while its reverse action stayed.
class GlobalParametersService final : public IGlobalParametersService, public ICustomBootInitializable {
public:
    struct ParamValue {
        std::string Param;
        float Val = 0;

        std::string ToString() const { return fmt::format("{}: {}", Param, Val); }

        ENGINE_FIELDS(ParamValue, (), Param, Val)
    };

    struct ScheduledAction {
        // The numbers double as indexes into the names in ToString, so both lists must keep the
        // same order.
        enum class ActionType { Nop = 0, Increase = 1, Decrease = 2 };

        std::string TimerId;
        DateTime ActionTime;
        ActionType Type = ActionType::Nop;
        std::string ParamName;
        float ActionArg = 0;
        TimeSpan CoolDownTime{};

        std::string ToString() const
        {
            static constexpr std::array names{"Nop", "Increase", "Decrease"};
            // A value outside the enumerators prints as "?" instead of reading past the array; a
            // negative one turns into a huge index here and fails the same check.
            const auto index = static_cast<std::size_t>(Type);
            return fmt::format(
                "[{}] - {}({}): {}(CD:{}) - TID:{}", ParamName, index < names.size() ? names[index] : "?", ActionArg,
                Engine::Json::FormatDateTime(ActionTime), Engine::Json::FormatTimeSpan(CoolDownTime), TimerId);
        }

        ENGINE_FIELDS(ScheduledAction, (), TimerId, ActionTime, Type, ParamName, ActionArg, CoolDownTime)
    };

    // Every pending action is stored beside the values it will change. If one were written without
    // the other, the next start would either keep a temporary change for good or take back one
    // that the value does not contain.
    struct SaveData {
        std::vector<ParamValue> Parameters;
        std::vector<ScheduledAction> ScheduledActions;

        ENGINE_FIELDS(SaveData, (), Parameters, ScheduledActions)
    };

    // Floor for the refresh period of short spans: a thousandth of 500 ms would be 0.5 ms, so 1 ms
    // is used, while a span of 10 s gets about 10 ms.
    static constexpr TimeSpan MinTimerRefreshPeriod = 1ms;
    static constexpr float TimerRefreshPortion = 0.001F;

    GlobalParametersService(Named<"saveFileName", std::string> saveFileName,
                            Named<"initialValues", ParameterTable> initialValues,
                            Named<"maxLimits", ParameterTable> maxLimits, Named<"minLimits", ParameterTable> minLimits,
                            Ref<ITimeService> timeService, Ref<ISaveService> saveService,
                            Named<"bootPriority", int> bootPriority)
        : ICustomBootInitializable(bootPriority.value),
          _paramInitialValues(std::move(initialValues.value)),
          _paramMaxLimits(std::move(maxLimits.value)),
          _paramMinLimits(std::move(minLimits.value)),
          _timeService(std::move(timeService)),
          _saveService(std::move(saveService)),
          _saveFilename(std::move(saveFileName.value))
    {}

    ~GlobalParametersService() override
    {
        // A service that was never booted holds only initial values, which must not replace the
        // saved record. SaveAsync takes its data by value, so the task does not depend on the
        // member that is about to be destroyed. Unlike the FastSave used during play, it also asks
        // for an upload.
        if (_loaded && _saveService) {
            RebuildSaveData();
            _saveService->SaveAsync(_saveFilename, _saveData).Forget();
        }
    }

    Task<> BootInitializeAsync() override;

    bool IncreaseFor(const std::string& paramName, float delta, TimeSpan duration, const std::string& operationId,
                     TimeSpan coolDown) override
    {
        return ChangeFor(paramName, delta, duration, operationId, coolDown, ScheduledAction::ActionType::Increase);
    }

    bool DecreaseFor(const std::string& paramName, float delta, TimeSpan duration, const std::string& operationId,
                     TimeSpan coolDown) override
    {
        return ChangeFor(paramName, delta, duration, operationId, coolDown, ScheduledAction::ActionType::Decrease);
    }

    /// Reading creates a parameter, as every other use does; the interface only makes this entry point const.
    const ReactiveProperty<float>& GetValue(std::string paramName) const override
    {
        return const_cast<GlobalParametersService*>(this)->Parameter(paramName);
    }

    float GetMaxLimit(std::string paramName) const override
    {
        const auto found = _paramMaxLimits.find(paramName);
        // Without a configured limit the largest finite float stands in, so the callers can
        // calculate with it as with a real limit.
        return found == _paramMaxLimits.end() ? std::numeric_limits<float>::max() : found->second;
    }

    float GetMinLimit(std::string paramName) const override
    {
        const auto found = _paramMinLimits.find(paramName);
        // This has to be lowest() and not min(): for float, min() is the smallest positive number
        // and would push zero and all negative values up.
        return found == _paramMinLimits.end() ? std::numeric_limits<float>::lowest() : found->second;
    }

    /// NaN is refused, since it would stick to the value through every later change.
    float SetValue(std::string paramName, float value) override
    {
        Property& parameter = Parameter(paramName);
        if (std::isnan(value)) {
            Log::Warning("The value of {} cannot be NaN! It was not affected and stays {}!", paramName,
                         parameter.Value());
            return parameter.Value();
        }
        // Infinity needs no check of its own, because limiting brings it to a finite limit. The
        // caller gets the limited value back: with an upper limit of 10, setting 12 stores and
        // returns 10.
        value = Limited(paramName, value);
        parameter.Set(value);
        return value;
    }

    float Increase(std::string paramName, float deltaValue) override
    {
        // Increased minds only the upper limit. SetValue limits once more, which catches a
        // negative delta that would fall below the lower limit, and refuses the NaN that a NaN
        // delta gives.
        return SetValue(paramName, Increased(paramName, deltaValue));
    }

    float Decrease(std::string paramName, float deltaValue) override
    {
        return SetValue(paramName, Decreased(paramName, deltaValue));
    }

private:
    using Property = ReactiveProperty<float>;

    /// The lower limit is applied last, so it wins when it is above the upper one.
    float Limited(const std::string& paramName, float value) const
    {
        return std::max(std::min(value, GetMaxLimit(paramName)), GetMinLimit(paramName));
    }

    float Increased(const std::string& paramName, float deltaValue)
    {
        const float value = Parameter(paramName).Value();
        const float max = GetMaxLimit(paramName);
        // Compares the room left with the delta instead of adding first, so a large delta cannot
        // overflow to infinity. With a limit of 10, a value of 8 and a delta of 5, the room is 2
        // and the result is 10; a delta of 1 gives 9. With a NaN delta the comparison is false,
        // and the sum passes the NaN on for the caller to refuse.
        return max - value < deltaValue ? max : value + deltaValue;
    }

    float Decreased(const std::string& paramName, float deltaValue)
    {
        const float value = Parameter(paramName).Value();
        const float min = GetMinLimit(paramName);
        // Mirror of the test in Increased: with a lower limit of 0, a value of 3 and a delta of 5,
        // 3 is less than 5 and the result is 0.
        return value - min < deltaValue ? min : value - deltaValue;
    }

    Property& Parameter(const std::string& paramName);
    Subscription WatchForSaving(const Property& property);
    bool ChangeFor(const std::string& paramName, float delta, TimeSpan duration, const std::string& operationId,
                   TimeSpan coolDown, ScheduledAction::ActionType reverseOf);
    void Schedule(ScheduledAction action);
    void Perform(const ScheduledAction& action);
    void OnTimeOut(const std::string& timerId, int timerIndex);
    void RebuildSaveData();
    void SaveState();

    // The properties are held by pointer because callers keep references to them, while the map
    // may move its entries as it grows or erases.
    tsl::ordered_map<std::string, std::unique_ptr<Property>> _parameters;
    ParameterTable _paramInitialValues;
    ParameterTable _paramMaxLimits;
    ParameterTable _paramMinLimits;
    Ref<ITimeService> _timeService;
    Ref<ISaveService> _saveService;
    std::string _saveFilename;
    // Filled afresh from the two maps before each write; the maps hold the real state.
    SaveData _saveData;
    std::vector<Subscription> _disposables;
    // Actions whose span has not ended, by operation id. An entry goes when its action is
    // performed, so during the cool-down only the time service still knows the id as taken.
    tsl::ordered_map<std::string, ScheduledAction> _scheduledActions;
    // Keeps one subscription for each operation id used, which later changes under the same id
    // share.
    tsl::ordered_map<std::string, Subscription> _timeOutSubscriptions;
    // Set near the end of boot. Until then saving, watching and temporary changes are all held
    // back.
    bool _loaded = false;
};

// Finds the parameter or creates it with its configured value, or 0. That value is taken as it is;
// limits are applied when the parameter is next changed.
GlobalParametersService::Property& GlobalParametersService::Parameter(const std::string& paramName)
{
    if (const auto found = _parameters.find(paramName); found != _parameters.end()) {
        return *found->second;
    }
    const auto initial = _paramInitialValues.find(paramName);
    auto& added = _parameters[paramName];
    added = std::make_unique<Property>(initial == _paramInitialValues.end() ? 0.0F : initial->second);
    // Before boot has ended the new property is left unwatched, since boot subscribes to all of
    // them in its last step and a second subscription would save each change twice.
    if (_loaded) {
        _disposables.push_back(WatchForSaving(*added));
    }
    return *added;
}

Subscription GlobalParametersService::WatchForSaving(const Property& property)
{
    return property.Subscribe([this](float) { SaveState(); });
}

// Applies a limited change now and schedules its opposite. With an upper limit of 10, raising 8 by
// 5 gives 10 and schedules a decrease by 2, not 5, which leads back to 8. The id is refused while
// its action is pending or its timer is active; the timer check is what covers the cool-down, when
// the action is already gone.
bool GlobalParametersService::ChangeFor(const std::string& paramName, float delta, TimeSpan duration,
                                        const std::string& operationId, TimeSpan coolDown,
                                        ScheduledAction::ActionType reverseOf)
{
    Property& parameter = Parameter(paramName);
    if (!_loaded) {
        Log::Warning("Timer for {} was not started, since the global parameters are not loaded yet! The value of {} "
                     "was not affected and stays {}!",
                     operationId, paramName, parameter.Value());
        return false;
    }
    // A timer that was asked for starts only on the next frame, so the pending action counts as taken too.
    if (_timeService->IsActive(operationId) || _scheduledActions.contains(operationId)) {
        Log::Warning("Timer for {} is already active! The value of {} was not affected and stays {}!", operationId,
                     paramName, parameter.Value());
        return false;
    }
    const bool increasing = reverseOf == ScheduledAction::ActionType::Increase;
    const float before = parameter.Value();
    const float target = increasing ? Increased(paramName, delta) : Decreased(paramName, delta);
    // The value is set directly below and not through SetValue, so NaN has to be stopped here.
    // Limited would let it through, because its comparisons with NaN are false.
    if (std::isnan(target)) {
        Log::Warning("The value of {} cannot be changed by NaN! It was not affected and stays {}!", paramName, before);
        return false;
    }
    const float after = Limited(paramName, target);
    // The reverse action is in place before the value moves, so a schedule that fails changes nothing.
    Schedule({
        .TimerId = operationId,
        .ActionTime = _timeService->Now() + duration,
        .Type = increasing ? ScheduledAction::ActionType::Decrease : ScheduledAction::ActionType::Increase,
        .ParamName = paramName,
        .ActionArg = increasing ? after - before : before - after,
        .CoolDownTime = coolDown,
    });
    parameter.Set(after);
    // Needed even when the value did not move. At an upper limit of 10, an increase has a reverse
    // action of 0, yet that action holds the operation id and belongs in the record.
    SaveState();
    return true;
}

// The action is stored last, so that one whose timer could not be asked for never holds its id.
void GlobalParametersService::Schedule(ScheduledAction action)
{
    const std::string timerId = action.TimerId;
    // Subscribing comes before the timer is asked for, and is also done when the timer already
    // runs, as it may after a restart.
    if (!_timeOutSubscriptions.contains(timerId)) {
        _timeOutSubscriptions[timerId] = _timeService->SubscribeOnTimeOut(
            timerId, [this, timerId](int timerIndex, TimeSpan, int) { OnTimeOut(timerId, timerIndex); });
    }
    // A running timer serves the action.
    if (!_timeService->IsActive(timerId)) {
        const auto refreshFor = [](TimeSpan span) {
            return std::max<TimeSpan>(MinTimerRefreshPeriod,
                                      std::chrono::duration_cast<TimeSpan>(span * double{TimerRefreshPortion}));
        };
        // The action's time can pass between the caller's look at the clock and this one; the span
        // is then zero instead of negative.
        const TimeSpan span = std::max<TimeSpan>(action.ActionTime - _timeService->Now(), TimeSpan::zero());
        const TimeSpan coolDown = action.CoolDownTime;
        if (coolDown == TimeSpan::zero()) {
            _timeService->StartTimer(timerId, refreshFor(span), span, true);
        } else {
            // The order matters: index 0 is the span and index 1 the cool-down. OnTimeOut and boot
            // both tell by the index whether the span is over.
            _timeService->StartTimers(timerId, {{refreshFor(span), span}, {refreshFor(coolDown), coolDown}}, true);
        }
    }
    _scheduledActions.insert_or_assign(timerId, std::move(action));
}

// Goes through the public operations, so the limits hold here too. It moves the current value by
// the amount and does not restore an old one: if 8 was raised to 10 and then set to 5 by someone
// else, taking back 2 gives 3.
void GlobalParametersService::Perform(const ScheduledAction& action)
{
    switch (action.Type) {
    case ScheduledAction::ActionType::Increase:
        Increase(action.ParamName, action.ActionArg);
        break;
    case ScheduledAction::ActionType::Decrease:
        Decrease(action.ParamName, action.ActionArg);
        break;
    case ScheduledAction::ActionType::Nop:
        break;
    }
}

void GlobalParametersService::OnTimeOut(const std::string& timerId, int timerIndex)
{
    const auto found = _scheduledActions.find(timerId);
    // This is the normal case at the end of a cool-down, whose action was performed when the span
    // ended.
    if (found == _scheduledActions.end()) {
        return;
    }
    // The end of the first timer is the end of the span, whatever the clock says about the action's time.
    if (timerIndex == 0 || found->second.ActionTime <= _timeService->Now()) {
        // Copied because erasing destroys the entry, and erased before it is performed because the
        // change of value triggers a save. With the action still listed, that save would pair the
        // value already taken back with an action that takes it back again at the next start.
        const ScheduledAction action = found->second;
        _scheduledActions.erase(timerId);
        Perform(action);
    }
    // Records that the action is gone even if performing it left the value where it was, for
    // example when its amount was 0.
    SaveState();
}

Task<> GlobalParametersService::BootInitializeAsync()
{
    // A parameter read before boot keeps its object, since its readers hold it.
    for (const auto& [name, value] : _paramInitialValues) {
        if (const auto found = _parameters.find(name); found != _parameters.end()) {
            found->second->Set(value);
        } else {
            _parameters[name] = std::make_unique<Property>(value);
        }
    }
    // Saved values replace the configured ones, and saved parameters that have no configured value
    // are created as well. If loading fails, the initial values stand and nothing is pending.
    const auto loaded = co_await _saveService->LoadAsync<SaveData>(_saveFilename);
    std::vector<ScheduledAction> pending;
    if (loaded.Successful) {
        for (const ParamValue& saved : loaded.ResultData.Parameters) {
            if (const auto found = _parameters.find(saved.Param); found != _parameters.end()) {
                found->second->Set(saved.Val);
            } else {
                _parameters[saved.Param] = std::make_unique<Property>(saved.Val);
            }
        }
        pending = loaded.ResultData.ScheduledActions;
    }

    // An action that fell due while the game was closed runs now. One still ahead keeps its running timer, or gets a
    // new one for the rest of its span when the time service lost it. Nothing is saved or watched until the end, so a
    // parameter that an action creates here is watched once, with the others.
    const DateTime now = _timeService->Now();
    for (ScheduledAction& action : pending) {
        const int index = _timeService->GetActiveTimerIndex(action.TimerId);
        if (index < 0 && !_timeService->GetTimerData(action.TimerId)) {
            Log::Warning("Loaded scheduled action {} for a non existing timer!", action.ToString());
        }
        // An index above 0 means that the timer has moved on to the cool-down, so the span is over
        // even if the clock still shows a time before the action's. Index 0 or no timer, with the
        // time still ahead, leads to Schedule.
        if (action.ActionTime <= now || index > 0) {
            Perform(action);
        } else {
            Schedule(std::move(action));
        }
    }
    // Must come before SaveState, which writes nothing while this is false. The save drops the
    // actions performed above from the record, so that another start does not perform them again.
    _loaded = true;
    SaveState();
    for (const auto& [name, property] : _parameters) {
        _disposables.push_back(WatchForSaving(*property));
    }
}

void GlobalParametersService::RebuildSaveData()
{
    _saveData.Parameters.clear();
    for (const auto& [name, property] : _parameters) {
        _saveData.Parameters.push_back({name, property->Value()});
    }
    _saveData.ScheduledActions.clear();
    for (const auto& [id, action] : _scheduledActions) {
        _saveData.ScheduledActions.push_back(action);
    }
}

// Runs on every change of a watched property and after changes to the pending actions, which no
// property reports. It writes without asking for an upload.
void GlobalParametersService::SaveState()
{
    if (!_loaded) {
        return;
    }
    RebuildSaveData();
    _saveService->FastSave(_saveFilename, _saveData);
}

} // namespace Quorbel::Rerudar::GlobalParameters

namespace Quorbel::Rerudar::Config {

/// Parameters, their limits and the save key. A later row of a table replaces an earlier one of the same name.
class GlobalParametersServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    struct ParamValue {
        std::string ParamName;
        float Value = 0;

        ENGINE_FIELDS(ParamValue, (), ParamName, Value)
    };

    void Install(Engine::ContainerBuilder& builder) override
    {
        // The parameter names here are the tags of the Named arguments in the service's
        // constructor, so a renamed one has to change in both places.
        builder.Register<GlobalParameters::GlobalParametersService>()
            .As<IGlobalParametersService, ICustomBootInitializable>()
            .WithParameter("saveFileName", _saveFileName)
            .WithParameter("initialValues", ToTable(_globalParamInitialValues))
            .WithParameter("maxLimits", ToTable(_paramMaxLimits))
            .WithParameter("minLimits", ToTable(_paramMinLimits))
            .WithParameter("bootPriority", _bootPriority);
    }

private:
    static GlobalParameters::ParameterTable ToTable(const std::vector<ParamValue>& rows)
    {
        GlobalParameters::ParameterTable table;
        for (const ParamValue& row : rows) {
            // Assigning instead of inserting lets the later row win: rows A 1, B 2, A 3 give A 3
            // and B 2.
            table.insert_or_assign(row.ParamName, row.Value);
        }
        return table;
    }

    std::vector<ParamValue> _globalParamInitialValues;
    std::vector<ParamValue> _paramMaxLimits;
    std::vector<ParamValue> _paramMinLimits;
    // The key of the whole record in the save service. Under another key the values and pending
    // actions saved so far are no longer found, and the parameters start from their initial
    // values.
    std::string _saveFileName = "GlobalParams";
    int _bootPriority = 0;

    ENGINE_FIELDS(GlobalParametersServiceInstaller, (), _globalParamInitialValues, _paramMaxLimits, _paramMinLimits,
                  _saveFileName, _bootPriority)
};
ENGINE_REGISTER_ASSET(GlobalParametersServiceInstaller);

} // namespace Quorbel::Rerudar::Config
