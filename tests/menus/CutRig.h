// A small "LevelCut" for the cut-scene tests: the CutScene controller with its 24 customers
// (even numbers men, each with an Animator holding a default pose and both walk-outs, and an
// AfterCharacterAni sharing one bubble, request, Next button and footsteps), their phones,
// the case pictures ("case0".."case23"), the requested case on a sprite, the finished phone on
// a UI image, the panel, the thanks pop-up and the four voices, each with a clip of its own
// so the recorder tells them apart. Everything waits, inactive, until Start.
#pragma once

#include <string>
#include <vector>

#include "menus/AfterCharacterAni.h"
#include "menus/CutScene.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiImage.h"
#include "scenes/PersistentSingletons.h"
#include "testworld/LevelWorld.h"

namespace cs::cut_rig {

// The scenes a cut scene may leave to, so that loading them builds nothing.
inline void RegisterDestinations(TestWorld& world) {
    world.RegisterEmptyScenes(
        {"Loading", "LevelScene", "LevelCut", "Shop", "ModeSelection", "LevelSelection"});
}

inline AudioSource& Voice(LevelWorld& world, SceneObject& parent, const std::string& name,
                          const char* clip) {
    auto& source = world.Create(name, &parent).Add<AudioSource>();
    source.clip = world.engine().System<AudioSystem>().LoadClip(clip);
    return source;
}

inline AnimationClip Pose(const std::string& name, float seconds) {
    AnimationClip clip;
    clip.name = name;
    clip.duration = seconds;
    clip.Track(AnimProperty::LocalScale, "", {{0, Vec3{1, 1, 1}}, {seconds, Vec3{1, 1, 1}}});
    return clip;
}

struct CutRig {
    explicit CutRig(LevelWorld& w) : world(w) {
        EnsurePersistentSingletons(world.engine());
        RegisterDestinations(world);
        root = &world.Create("LevelCut");
        root->SetActive(false);
        SceneObject& people = world.Create("Customers", root);
        bubble = &world.Create("Thought", root);
        bubble->SetActive(false);
        request = &world.Create("Dialogue", root);
        request->SetActive(false);
        next = &world.Create("Next", root);
        next->SetActive(false);
        steps = &Voice(world, *root, "Steps", "sounds/spray_hiss.wav");
        steps->loop = true;

        cut = &root->Add<CutScene>();
        for (int i = 0; i < CutScene::kListSize; ++i) {
            SceneObject& customer = world.Create("Character" + std::to_string(i), &people);
            customer.SetActive(false);
            auto& animator = customer.Add<Animator>();
            animator.AddState(Pose("Idle", 1));
            animator.AddState(Pose(CutScene::kManWalkOut, 2));
            animator.AddState(Pose(CutScene::kWomanWalkOut, 2));
            auto& person = customer.Add<AfterCharacterAni>();
            person.Male = i % 2 == 0;
            person.Thoughtobj = bubble;
            person.Dialoge = request;
            person.Next = next;
            person.Steps = steps;
            SceneObject& phone = world.Create("Phone" + std::to_string(i), &customer);
            phone.Add<SpriteRenderer>();
            cut->Characters.push_back(&customer);
            cut->Phones.push_back(&phone);
        }
        cut->Cases = LevelWorld::Pictures("case", CutScene::kListSize);
        cut->target = &world.Drawn("Target", root);
        SceneObject& finished = world.Create("CompletePhone", root);
        finished.Add<UiImage>();
        finished.SetActive(false);
        cut->CompletePhone = &finished;
        cut->Panal = &world.Create("Panal", root);
        cut->Panal->SetActive(false);
        cut->tankUpPopup = &world.Create("ThanksPopup", root);
        cut->Man = &Voice(world, *root, "Man", "sounds/coin.wav");
        cut->Women = &Voice(world, *root, "Women", "sounds/pop.wav");
        cut->ManThanks = &Voice(world, *root, "ManThanks", "sounds/sparkle.wav");
        cut->WomenThanks = &Voice(world, *root, "WomenThanks", "sounds/success_jingle.wav");
    }

    // Shows the scene and lets the controller start.
    void Start() {
        root->SetActive(true);
        world.Frames(1);
    }

    SceneObject* Customer(int i) const { return cut->Characters[static_cast<size_t>(i)].Get(); }
    SceneObject* Phone(int i) const { return cut->Phones[static_cast<size_t>(i)].Get(); }
    Animator& AnimatorOf(int i) const { return *Customer(i)->Get<Animator>(); }
    AfterCharacterAni& PersonOf(int i) const { return *Customer(i)->Get<AfterCharacterAni>(); }
    // Which of the customers are shown.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < CutScene::kListSize; ++i)
            if (Customer(i)->ActiveSelf()) shown.push_back(i);
        return shown;
    }
    // Plays recorded on the source named `source`.
    int PlaysOf(const std::string& source) {
        int count = 0;
        for (const auto& play : world.engine().System<AudioSystem>().Recorder()->Plays())
            if (play.source == source) ++count;
        return count;
    }

    LevelWorld& world;
    SceneObject* root = nullptr;
    CutScene* cut = nullptr;
    SceneObject* bubble = nullptr;
    SceneObject* request = nullptr;
    SceneObject* next = nullptr;
    AudioSource* steps = nullptr;
};

}  // namespace cs::cut_rig
