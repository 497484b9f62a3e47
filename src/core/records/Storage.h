#pragma once

/// Reads and writes the five persisted records of `global()`. These are the only writers of their files: secrets go
/// to the credential storage or nowhere. A failed write is ignored and leaves the earlier file whole.
namespace core {

/// Replaces all five records with what is stored, and loads the texts of the stored language. A file that is missing
/// or damaged gives its record's defaults.
void loadRecords();

/// Writes the user, the settings and the cookies.
void saveRecords();

void saveUser();
void saveSettings();
void saveCookies();
void saveMessage();
void saveBonusNewUser();

}  // namespace core
