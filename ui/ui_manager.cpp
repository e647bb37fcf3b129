/*
 * Shows the game UI at once, without waiting for the menu's closing animation.
 */
#include "ui/ui_manager.h"

#include "engine/anim/animator.h"

void UIManager::CloseMenu() {
    if (engine::Animator* anim = menuAnim.get()) anim->SetTrigger("Close");
    if (engine::Object* ui = gameUI.get()) ui->SetActive(true);
}
