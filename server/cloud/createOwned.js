// Records the functions write for a player: owner-only, saved with the master key. A record a
// unique index holds already comes back as null, so racing requests settle without an error.
async function createOwned(Parse, className, owner, fields) {
  const record = new Parse.Object(className, { owner, ...fields });
  record.setACL(new Parse.ACL(owner));
  try {
    return await record.save(null, { useMasterKey: true });
  } catch (error) {
    if (error.code === Parse.Error.DUPLICATE_VALUE) return null;
    throw error;
  }
}

module.exports = { createOwned };
