/*
 * Hands the UI classes to the engine's registration macros, one line for each class, when
 * RegisterUiClasses is called. The macros split them into assets and components. What a class
 * stores is not decided here: the field names and members are listed in the class's own Reflect.
 */
#include "game/ui/UiClasses.h"

#include "engine/assets/Reflection.h"
#include "game/ui/BTNShopItem.h"
#include "game/ui/OnLevelShopScreen.h"
#include "game/ui/AnimatedProgressBar.h"
#include "game/ui/ActCompletedScreen.h"
#include "game/ui/BTNGameDifficultyTween.h"
#include "game/ui/BTNSelectActPanel.h"
#include "game/ui/DebugMenu.h"
#include "game/ui/GameInProgressScreen.h"
#include "game/ui/MainMenuBackgroundMobile.h"
#include "game/ui/MainMenuBackgroundPC.h"
#include "game/ui/MainMenuScreen.h"
#include "game/ui/MenuController.h"
#include "game/ui/QualitySettingsManager.h"
#include "game/ui/QualitySettingsOption.h"
#include "game/ui/ActProgressTracker.h"
#include "game/ui/LevelProgressTracker.h"
#include "game/ui/SpecificGameObjectActivatorOnScene.h"
#include "game/ui/SelectActScreen.h"
#include "game/ui/SelectModeScreen.h"
#include "game/ui/UIActStarAnimated.h"
#include "game/ui/UIActStarsCounter.h"
#include "game/ui/UITotalStarCounter.h"
#include "game/ui/GameOverMenu.h"
#include "game/ui/GiveUpMenu.h"
#include "game/ui/VictoryMenu.h"
#include "game/ui/AspectFixer.h"
#include "game/ui/BTNGameplaySettings.h"
#include "game/ui/BackButton.h"
#include "game/ui/BattleZoneScreen.h"
#include "game/ui/BattleZoneScreenCSS.h"
#include "game/ui/BuffIcon.h"
#include "game/ui/BuffIconCSS.h"
#include "game/ui/CanvasEnabler.h"
#include "game/ui/ComicScreen.h"
#include "game/ui/CanvasGroupGlow.h"
#include "game/ui/CoinCounter.h"
#include "game/ui/ColoredDotCSS.h"
#include "game/ui/ColoredDotElement.h"
#include "game/ui/ColoredDotToggle.h"
#include "game/ui/ControlsReminderPanel.h"
#include "game/ui/DamageScreenPulseCss.h"
#include "game/ui/DefaultButtonTween.h"
#include "game/ui/EncounterBar.h"
#include "game/ui/EncounterBarCSS.h"
#include "game/ui/EnemyUILoader.h"
#include "game/ui/FloatingText.h"
#include "game/ui/FloatingTextCSS.h"
#include "game/ui/FloatingTextFactory.h"
#include "game/ui/GrayscaleGroup.h"
#include "game/ui/InGameHeaderUX.h"
#include "game/ui/InjectCharacterBars.h"
#include "game/ui/InvisibleGraphic.h"
#include "game/ui/KeysCounter.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/LockedButtonTween.h"
#include "game/ui/MultiText.h"
#include "game/ui/ObstacleUILoader.h"
#include "game/ui/PlayerCharacterBuffDisplay.h"
#include "game/ui/PlayerCharacterUILoader.h"
#include "game/ui/PulsatingEffect.h"
#include "game/ui/QuestUI.h"
#include "game/ui/RegionIndicatorUX.h"
#include "game/ui/ScreenPulseUX.h"
#include "game/ui/SettingsScreen.h"
#include "game/ui/ShieldBar.h"
#include "game/ui/ShinyElement.h"
#include "game/ui/SingleText.h"
#include "game/ui/SkewedImage.h"
#include "game/ui/TextFadeoutHardcoded.h"
#include "game/ui/TrapezoidCSS.h"
#include "game/ui/TrapezoidElement.h"
#include "game/ui/TrapezoidShadow.h"
#include "game/ui/UIButton.h"
#include "game/ui/UICurrency.h"
#include "game/ui/UIFlow.h"
#include "game/ui/UIGradientButWithGrayscale.h"
#include "game/ui/UIImageGrayscale.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UISelectable.h"
#include "game/ui/UISlashStyle.h"
#include "game/ui/UpgradeCard.h"
#include "game/ui/UpgradesMenu.h"

namespace gloam {

// A new UI class needs two edits here: its header among the includes above and a line in this body
// with the macro for its kind. A new field in a class that is already listed needs neither, only
// an entry in that class's Reflect.
void RegisterUiClasses() {
    // The asset macro is used for the style types, whose names end in CSS or Css; three of them
    // come first and the others stand further down among the components.
    GLOAM_REGISTER_ASSET(ColoredDotCSS);
    GLOAM_REGISTER_ASSET(FloatingTextCSS);
    GLOAM_REGISTER_ASSET(TrapezoidCSS);
    // Classes attached to game objects go through the component macro; those deriving from
    // engine::Behaviour, directly or through UIScreen, belong here.
    GLOAM_REGISTER_COMPONENT(AnimatedProgressBar);
    GLOAM_REGISTER_COMPONENT(AspectFixer);
    GLOAM_REGISTER_COMPONENT(ComicScreen);
    GLOAM_REGISTER_COMPONENT(BTNGameplaySettings);
    // UIScreen::Awake searches a screen's children for this type and points each one it finds at
    // that screen.
    GLOAM_REGISTER_COMPONENT(BackButton);
    GLOAM_REGISTER_COMPONENT(CanvasEnabler);
    GLOAM_REGISTER_COMPONENT(CanvasGroupGlow);
    GLOAM_REGISTER_COMPONENT(ColoredDotElement);
    GLOAM_REGISTER_COMPONENT(ColoredDotToggle);
    GLOAM_REGISTER_COMPONENT(ControlsReminderPanel);
    GLOAM_REGISTER_COMPONENT(DefaultButtonTween);
    GLOAM_REGISTER_COMPONENT(EnemyUILoader);
    GLOAM_REGISTER_COMPONENT(FloatingText);
    GLOAM_REGISTER_COMPONENT(FloatingTextFactory);
    GLOAM_REGISTER_COMPONENT(GrayscaleGroup);
    GLOAM_REGISTER_COMPONENT(InjectCharacterBars);
    GLOAM_REGISTER_COMPONENT(InvisibleGraphic);
    GLOAM_REGISTER_COMPONENT(LevelHUDController);
    GLOAM_REGISTER_COMPONENT(LockedButtonTween);
    GLOAM_REGISTER_COMPONENT(MultiText);
    GLOAM_REGISTER_COMPONENT(ObstacleUILoader);
    GLOAM_REGISTER_COMPONENT(PlayerCharacterUILoader);
    GLOAM_REGISTER_COMPONENT(SettingsScreen);
    GLOAM_REGISTER_COMPONENT(ShieldBar);
    // UpgradeCard keeps a reference to one of these and calls Shine on it when the card becomes
    // the chosen one.
    GLOAM_REGISTER_COMPONENT(ShinyElement);
    GLOAM_REGISTER_COMPONENT(SingleText);
    GLOAM_REGISTER_COMPONENT(SkewedImage);
    GLOAM_REGISTER_COMPONENT(TextFadeoutHardcoded);
    GLOAM_REGISTER_COMPONENT(TrapezoidElement);
    GLOAM_REGISTER_COMPONENT(TrapezoidShadow);
    GLOAM_REGISTER_COMPONENT(UIButton);
    // UpgradesMenu and VictoryMenu reach this one through UIFlow::Instance() to close themselves,
    // and both skip that step when there is no instance.
    GLOAM_REGISTER_COMPONENT(UIFlow);
    GLOAM_REGISTER_COMPONENT(UIGradientButWithGrayscale);
    GLOAM_REGISTER_COMPONENT(UIImageGrayscale);
    // The base screen is a component in its own right as well as the parent of UpgradesMenu and
    // VictoryMenu. Those two have their own lines and pull in its fields with
    // fields.Base<UIScreen>(), so a field added to UIScreen::Reflect reaches them with no change
    // here.
    GLOAM_REGISTER_COMPONENT(UIScreen);
    // Its Reflect adds no fields: the focus scale and the growth time are compile-time constants,
    // and the running tween exists only at run time.
    GLOAM_REGISTER_COMPONENT(UISelectable);
    GLOAM_REGISTER_COMPONENT(UISlashStyle);
    // The card and its menu refer to each other: the menu has reflected references to a card
    // template and to its cards, while the card gets its menu from Populate.
    GLOAM_REGISTER_COMPONENT(UpgradeCard);
    GLOAM_REGISTER_COMPONENT(UpgradesMenu);
    // From here on assets and components are mixed, so the macro on a line tells the kind, not its
    // place in the list.
    GLOAM_REGISTER_ASSET(BattleZoneScreenCSS);
    GLOAM_REGISTER_ASSET(BuffIconCSS);
    GLOAM_REGISTER_ASSET(EncounterBarCSS);
    GLOAM_REGISTER_COMPONENT(BattleZoneScreen);
    GLOAM_REGISTER_COMPONENT(BuffIcon);
    GLOAM_REGISTER_COMPONENT(CoinCounter);
    GLOAM_REGISTER_COMPONENT(EncounterBar);
    GLOAM_REGISTER_COMPONENT(KeysCounter);
    GLOAM_REGISTER_COMPONENT(PlayerCharacterBuffDisplay);
    GLOAM_REGISTER_COMPONENT(QuestUI);
    GLOAM_REGISTER_COMPONENT(UICurrency);
    GLOAM_REGISTER_COMPONENT(GameOverMenu);
    GLOAM_REGISTER_COMPONENT(GiveUpMenu);
    GLOAM_REGISTER_COMPONENT(VictoryMenu);
    // This type is spelled with Css where the other style types have CSS; the name is a C++
    // identifier, so the case has to match the class.
    GLOAM_REGISTER_ASSET(DamageScreenPulseCss);
    GLOAM_REGISTER_COMPONENT(InGameHeaderUX);
    GLOAM_REGISTER_COMPONENT(PulsatingEffect);
    GLOAM_REGISTER_COMPONENT(RegionIndicatorUX);
    GLOAM_REGISTER_COMPONENT(ScreenPulseUX);
    GLOAM_REGISTER_COMPONENT(ActCompletedScreen);
    GLOAM_REGISTER_COMPONENT(BTNGameDifficultyTween);
    GLOAM_REGISTER_COMPONENT(BTNSelectActPanel);
    GLOAM_REGISTER_COMPONENT(DebugMenu);
    GLOAM_REGISTER_COMPONENT(GameInProgressScreen);
    GLOAM_REGISTER_COMPONENT(MainMenuBackgroundMobile);
    GLOAM_REGISTER_COMPONENT(MainMenuBackgroundPC);
    GLOAM_REGISTER_COMPONENT(MainMenuScreen);
    GLOAM_REGISTER_COMPONENT(MenuController);
    GLOAM_REGISTER_COMPONENT(QualitySettingsManager);
    GLOAM_REGISTER_COMPONENT(QualitySettingsOption);
    GLOAM_REGISTER_COMPONENT(ActProgressTracker);
    GLOAM_REGISTER_COMPONENT(LevelProgressTracker);
    GLOAM_REGISTER_COMPONENT(SpecificGameObjectActivatorOnScene);
    GLOAM_REGISTER_COMPONENT(SelectActScreen);
    GLOAM_REGISTER_COMPONENT(SelectModeScreen);
    GLOAM_REGISTER_COMPONENT(UIActStarAnimated);
    GLOAM_REGISTER_COMPONENT(UIActStarsCounter);
    GLOAM_REGISTER_COMPONENT(UITotalStarCounter);
    GLOAM_REGISTER_COMPONENT(BTNShopItem);
    GLOAM_REGISTER_COMPONENT(OnLevelShopScreen);
}

}  // namespace gloam
