/*
 * Runs a single static state machine: a component's start asks the service to check its
 * dependencies, and the answer arrives in a callback that records the outcome and raises the
 * event. RemoteConfigData waits on that event or reads the status before it fetches anything.
 */
#include "services/remote/FirebaseController.h"

#include "base/Describe.h"
#include "base/Log.h"

namespace Dravik {

DESCRIBE(FirebaseController)

void FirebaseController::Describe(Engine::Type<FirebaseController>&) {}

void FirebaseController::OnStart() {
    // Any status but None skips the start, so a failed one is not tried again until ResetStatics.
    if (Status == FirebaseStatus::None) Initialize();
}

void FirebaseController::Initialize() {
    Engine::Log::Info("Firebase Initialization Start");
    // Set before the check begins, so that an answer delivered during the call is not overwritten
    // by Initializing.
    Status = FirebaseStatus::Initializing;
    Engine::RemoteConfig::Current().CheckAndFixDependencies(&FirebaseController::Checked);
}

void FirebaseController::Checked(Engine::RemoteServiceStatus status) {
    DependencyStatus = status;
    const bool available = status == Engine::RemoteServiceStatus::Available;
    if (available) {
        InitializeFirebase();
    } else {
        Engine::Log::Error("Could not resolve all Firebase dependencies: {}", Engine::ToString(status));
    }
    // The final status is stored before the event is raised, so a subscriber asking
    // IsInitializationSuccessful already sees the outcome.
    Status = available ? FirebaseStatus::Successful : FirebaseStatus::Failed;
    OnInitialized.Raise(available);
}

void FirebaseController::InitializeFirebase() {
    Engine::Log::Info("Firebase Initialization Phase 2");
    Engine::RemoteConfig::Current().SetAnalyticsCollectionEnabled(true);
}

void FirebaseController::ResetStatics() {
    Status = FirebaseStatus::None;
    DependencyStatus = Engine::RemoteServiceStatus::UnavailableOther;
    OnInitialized.Clear();
}

}  // namespace Dravik
